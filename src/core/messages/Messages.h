#pragma once

#include <QString>

// Messages that several forms say alike, written once so they read the same
// everywhere and are translated once.
namespace Messages {

QString Saved();              // "保存成功!"
QString ConfirmDeleteTitle(); // "确认删除"
QString NoModuleRight();      // the group may not open the module
QString WriteDenied();        // the user may not write to the database
QString CannotWriteFile(const QString& path, const QString& reason);
QString ExcelExported();
QString NotANumber();
QString PasswordsDiffer();
QString NameRequired();
QString SupplierRequired();
QString ClientSourceRequired();
QString ChooseEveryStyle();
QString CategoryNotProduct(const QString& name);
QString NotOnACategory();
QString ReturnCountRequired();
QString ReturnPriceRequired();
QString ReturnMoreThanBought();
QString PaidRequired();
QString ReceivedRequired();
QString CannotReadPicture();
QString DatabaseFileMissing(const QString& path);
QString ChooseDatabaseFile();
// A sale or client return marked Vip without a client chosen.
QString VipClientRequired();
QString CannotWriteSettings(const QString& path);

} // namespace Messages

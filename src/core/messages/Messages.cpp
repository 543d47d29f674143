/*
 * Supplies the message texts shown to the user, each as a function that translates at call time in
 * the Messages context. The language installed when a message is shown is therefore the one that
 * is used.
 */
#include "core/messages/Messages.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction under Messages, so this lookup must use the
// same context or the translation is not found. An untranslated text comes back unchanged.
QString Tr(const char* text) {
    return QCoreApplication::translate("Messages", text);
}

} // namespace

namespace Messages {

QString Saved() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "保存成功!"));
}
QString ConfirmDeleteTitle() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "确认删除"));
}
QString NoModuleRight() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "您所在的用户组没有权限访问该模块!"));
}
QString WriteDenied() {
    // The two literals join into one source text, so translators see a single message.
    return Tr(QT_TRANSLATE_NOOP("Messages", "您没有对数据库进行写的权限,所以不能保存修改信息!"
                                            "如果希望获得该权限,请联系管理员!"));
}
QString CannotWriteFile(const QString& path, const QString& reason) {
    // arg(path, reason) fills %1 and %2 in one pass, so a %2 that appears inside the path is left
    // as it is.
    return Tr(QT_TRANSLATE_NOOP("Messages", "无法写入文件：%1（%2）")).arg(path, reason);
}
QString ExcelExported() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "导出Excel文件成功!"));
}
QString NotANumber() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "不是有效的数字!"));
}
QString PasswordsDiffer() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "两次输入的密码不一致!"));
}
QString NameRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "名称不能为空!"));
}
QString SupplierRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "供应商不能为空!"));
}
QString ClientSourceRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "顾客来源不能为空!"));
}
QString ChooseEveryStyle() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "请为商品的每个规格选择一项!"));
}
QString CategoryNotProduct(const QString& name) {
    // The name is inserted after translation, so a translation keeps %1 wherever its word order
    // puts it.
    return Tr(QT_TRANSLATE_NOOP("Messages", "“%1”是类别，不是商品")).arg(name);
}
QString NotOnACategory() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "不能对商品类别进行操作!"));
}
QString ReturnCountRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "退货数量不能为空!"));
}
QString ReturnPriceRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "退货价格不能为空!"));
}
QString ReturnMoreThanBought() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "退货数量大于该客户的购买数量,是否继续?"));
}
QString PaidRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "实付不能为空!"));
}
QString ReceivedRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "实收不能为空!"));
}
QString CannotReadPicture() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "无法读取此图片"));
}
QString DatabaseFileMissing(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("Messages", "数据库文件不存在：%1")).arg(path);
}
QString ChooseDatabaseFile() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "选择数据库文件"));
}
QString VipClientRequired() {
    return Tr(QT_TRANSLATE_NOOP("Messages", "VIP客户不能为空,请先添加! "
                                            "若无账务往来,客户类型可以选择为普通用户!"));
}

// As in the other path messages, the path is inserted after the text is translated.
QString CannotWriteSettings(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("Messages", "无法写入设置文件 %1")).arg(path);
}

} // namespace Messages

/*
 * Builds the supplier dialog on PartyInfoEditFrm from a list of ten lines. Store reads the lines
 * back by position into a SupplierInfo, validates it with SupplierInfoError and then adds or
 * updates it through SupplierDao.
 */
#include "parties/TSupplierInfoEditFrm.h"

#include "core/checks/PartyChecks.h"
#include "dao/SupplierDao.h"

namespace {

// The lines in the order of the supplier grid's columns.
enum { Name, Addr, Source, Level, Phone, MobilePhone, EMail, QQ, WangWang, Rem };

} // namespace

TSupplierInfoEditFrm::TSupplierInfoEditFrm(QWidget* parent)
    : PartyInfoEditFrm(
          {
              {tr("供应商名称"), QStringLiteral("SupplierName")},
              {tr("地址"), QStringLiteral("Addr")},
              {tr("来源"), QStringLiteral("SupplierType"), Kind::Codes, std::nullopt,
               QStringLiteral("ComeFrom")},
              {tr("等级"), QStringLiteral("SupplierLevel"), Kind::Codes, std::nullopt,
               QStringLiteral("SupplierLevel")},
              {tr("固定电话"), QStringLiteral("Phone"), Kind::Text, KeyFilter::Phone},
              {tr("手机"), QStringLiteral("MobilePhone"), Kind::Text, KeyFilter::Digit},
              {tr("电子邮箱"), QStringLiteral("EMail"), Kind::Text, KeyFilter::EMail},
              {tr("QQ号"), QStringLiteral("QQ"), Kind::Text, KeyFilter::Digit},
              {tr("旺旺号"), QStringLiteral("WangWang")},
              {tr("备注"), QStringLiteral("Rem"), Kind::Memo},
          },
          {tr("增加供应商"), tr("修改供应商")}, parent) {}

qint64 TSupplierInfoEditFrm::Store(QString& error) {
    SupplierInfo info;
    info.Id = RowId();
    // The row version read with the row is sent along with the update.
    info.RowVersion = RowVersion();
    info.SupplierName = Text(Name);
    info.Addr = Text(Addr);
    info.SupplierType = CodeId(Source);
    info.SupplierLevel = CodeId(Level);
    info.Phone = Text(Phone);
    info.MobilePhone = Text(MobilePhone);
    info.EMail = Text(EMail);
    info.QQ = Text(QQ);
    info.WangWang = Text(WangWang);
    info.Rem = Text(Rem);
    error = SupplierInfoError(info);
    // On a validation error nothing is written, and -1 is returned with the text in error.
    if (!error.isEmpty())
        return -1;
    SupplierDao dao;
    if (IsChangeMode()) {
        dao.UpdateSupplier(info);
        // A change keeps the row's id. An addition returns the id of the row just inserted, read
        // from the same SupplierDao object that inserted it.
        return info.Id;
    }
    dao.AddSupplier(info);
    return dao.LastInsertId();
}

/*
 * Defines the client edit dialog's ten lines and its Store. Store reads every input into a
 * ClientInfo and validates it. It then asks for confirmation when the name is already taken, and
 * finally updates or inserts the row through one ClientDao.
 */
#include "parties/TClientInfoEditFrm.h"

#include "core/checks/PartyChecks.h"
#include "dao/ClientDao.h"
#include "shell/Dialogs.h"

namespace {

// The lines in the order of the client grid's columns.
enum { Name, Source, Phone, EMail, QQ, MSN, WangWang, Level, Addr, Rem };

} // namespace

TClientInfoEditFrm::TClientInfoEditFrm(QWidget* parent)
    : PartyInfoEditFrm(
          {
              {tr("VIP客户名称"), QStringLiteral("ClientName")},
              {tr("来源"), QStringLiteral("ClientType"), Kind::Codes, std::nullopt,
               QStringLiteral("ComeFrom")},
              {tr("手机号"), QStringLiteral("Phone"), Kind::Text, KeyFilter::Digit},
              {tr("电子邮箱"), QStringLiteral("EMail"), Kind::Text, KeyFilter::EMail},
              {tr("QQ号"), QStringLiteral("QQ"), Kind::Text, KeyFilter::Digit},
              {tr("MSN号"), QStringLiteral("MSN"), Kind::Text, KeyFilter::EMail},
              {tr("旺旺号"), QStringLiteral("WangWang")},
              {tr("等级"), QStringLiteral("ClientLevel"), Kind::Codes, std::nullopt,
               QStringLiteral("ClientLevel")},
              {tr("地址"), QStringLiteral("Addr")},
              {tr("备注"), QStringLiteral("Rem"), Kind::Memo},
          },
          {tr("新增客户信息"), tr("修改客户信息")}, parent) {}

qint64 TClientInfoEditFrm::Store(QString& error) {
    ClientInfo info;
    // In add mode these come out as -1 and 0, from RowId and RowVersion.
    info.Id = RowId();
    info.RowVersion = RowVersion();
    info.ClientName = Text(Name);
    info.ClientType = CodeId(Source);
    info.Phone = Text(Phone);
    info.EMail = Text(EMail);
    info.QQ = Text(QQ);
    info.MSN = Text(MSN);
    info.WangWang = Text(WangWang);
    info.ClientLevel = CodeId(Level);
    info.Addr = Text(Addr);
    info.Rem = Text(Rem);
    // A non-empty message stops here with nothing written, and Confirm shows it.
    error = ClientInfoError(info);
    if (!error.isEmpty())
        return -1;
    ClientDao dao;
    // A taken name only asks: answering no returns -1 with an empty error, so the dialog stays
    // open with what was typed.
    if (dao.NameTaken(info.ClientName, info.Id) &&
        !Dialogs::Current().Question(Dialogs::DefaultTitle(), tr("已有同名客户,是否继续保存?")))
        return -1;
    if (IsChangeMode()) {
        dao.UpdateClient(info);
        return info.Id;
    }
    // LastInsertId is read from the same dao object right after the insert.
    dao.AddClient(info);
    return dao.LastInsertId();
}

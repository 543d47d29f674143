/*
 * Specialises the register list window for clients. It passes the client captions, messages, level
 * code list name and grid columns to PartyEditFrm. It forwards the query to ClientDao, the two
 * delete checks to FinanceDao, the deletion to ClientDao, and the edit dialog lookup to the
 * application's form registry.
 */
#include "parties/TClientEditFrm.h"

#include "dao/ClientDao.h"
#include "dao/FinanceDao.h"
#include "parties/TClientInfoEditFrm.h"
#include "shell/AppForms.h"

// The initialiser fills Texts in its declaration order: caption, three filter labels, level code
// list, the three delete messages, the columns, and false for Suppliers.
TClientEditFrm::TClientEditFrm(QWidget* parent)
    : PartyEditFrm(
          {
              tr("客户信息维护"),
              tr("客户来源："),
              tr("客户级别："),
              tr("客户姓名包含："),
              QStringLiteral("ClientLevel"),
              tr("确认删除此VIP客户信息吗？"),
              tr("此客户有账务往来信息,不能被删除;"),
              tr("此客户尚有未结清的帐款,不能被删除!"),
              {{QStringLiteral("ClientName"), tr("VIP客户名称"), 160, ColumnFormat::Plain, {}},
               {QStringLiteral("Source"), tr("来源"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("Phone"), tr("手机号"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("EMail"), tr("电子邮箱"), 160, ColumnFormat::Plain, {}},
               {QStringLiteral("QQ"), tr("QQ号"), 90, ColumnFormat::Plain, {}},
               {QStringLiteral("MSN"), tr("MSN号"), 150, ColumnFormat::Plain, {}},
               {QStringLiteral("WangWang"), tr("旺旺号"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("Level"), tr("等级"), 50, ColumnFormat::Plain, {}},
               {QStringLiteral("Addr"), tr("地址"), 180, ColumnFormat::Plain, {}},
               {QStringLiteral("Rem"), tr("备注"), 150, ColumnFormat::Plain, {}}},
              false,
          },
          parent) {}

SqlStatement TClientEditFrm::QrySql(const QString& nameText, qint64 source, qint64 level) const {
    // The filter values are passed through unchanged.
    return ClientDao::GetClientQrySql(nameText, source, level);
}

bool TClientEditFrm::CanDelete(qint64 id) {
    // Both delete checks are answered by FinanceDao, not by ClientDao.
    return FinanceDao().CanDeleteClient(id);
}

void TClientEditFrm::Delete(qint64 id) {
    ClientDao().DeleteClient(id);
}

bool TClientEditFrm::HasOpenBalance(qint64 id) {
    // Asked with the client's Id and -1 as the second argument.
    return FinanceDao().HasOpenBalance(id, -1);
}

PartyInfoEditFrm* TClientEditFrm::EditForm() const {
    // Returns whatever the registry gives, nullptr included; the list window decides what a
    // nullptr means.
    return AppForms::Instance().Reach<TClientInfoEditFrm>();
}

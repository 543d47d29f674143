#include "parties/TClientEditFrm.h"

#include "dao/ClientDao.h"
#include "dao/FinanceDao.h"
#include "parties/TClientInfoEditFrm.h"
#include "shell/AppForms.h"

TClientEditFrm::TClientEditFrm(QWidget* parent)
    : PartyEditFrm(
          {
              QStringLiteral("客户信息维护"),
              QStringLiteral("客户来源："),
              QStringLiteral("客户级别："),
              QStringLiteral("客户姓名包含："),
              QStringLiteral("ClientLevel"),
              QStringLiteral("确认删除此VIP客户信息吗？"),
              QStringLiteral("此客户有账务往来信息,不能被删除;"),
              QStringLiteral("此客户尚有未结清的帐款,不能被删除!"),
              {QStringLiteral("VIP客户名称"), QStringLiteral("来源"), QStringLiteral("手机号"),
               QStringLiteral("电子邮箱"), QStringLiteral("QQ号"), QStringLiteral("MSN号"),
               QStringLiteral("旺旺号"), QStringLiteral("等级"), QStringLiteral("地址"),
               QStringLiteral("备注")},
              {160, 100, 100, 160, 90, 150, 100, 50, 180, 150},
              false,
          },
          parent) {}

SqlStatement TClientEditFrm::QrySql(const QString& nameText, qint64 source, qint64 level) const {
    return ClientDao::GetClientQrySql(nameText, source, level);
}

bool TClientEditFrm::CanDelete(qint64 id) {
    return FinanceDao().CanDeleteClient(id);
}

void TClientEditFrm::Delete(qint64 id) {
    ClientDao().DeleteClient(id);
}

bool TClientEditFrm::HasOpenBalance(qint64 id) {
    return FinanceDao().HasOpenBalance(id, -1);
}

PartyInfoEditFrm* TClientEditFrm::EditForm() const {
    return AppForms::Instance().Reach<TClientInfoEditFrm>();
}

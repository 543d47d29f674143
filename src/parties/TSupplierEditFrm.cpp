#include "parties/TSupplierEditFrm.h"

#include "dao/FinanceDao.h"
#include "dao/SupplierDao.h"
#include "parties/TSupplierInfoEditFrm.h"
#include "shell/AppForms.h"

TSupplierEditFrm::TSupplierEditFrm(QWidget* parent)
    : PartyEditFrm(
          {
              QStringLiteral("供应商信息维护"),
              QStringLiteral("供应商来源："),
              QStringLiteral("供应商级别："),
              QStringLiteral("供应商姓名包含："),
              QStringLiteral("SupplierLevel"),
              QStringLiteral("确认删除此供应商信息吗？"),
              QStringLiteral("此供应商有账务往来信息,不能被删除;"),
              QStringLiteral("此供应商尚有未结清的帐款,不能被删除!"),
              {QStringLiteral("供应商名称"), QStringLiteral("地址"), QStringLiteral("来源"),
               QStringLiteral("等级"), QStringLiteral("固定电话"), QStringLiteral("手机"),
               QStringLiteral("电子邮箱"), QStringLiteral("QQ号"), QStringLiteral("旺旺号"),
               QStringLiteral("备注")},
              {140, 200, 100, 50, 110, 100, 160, 90, 100, 150},
              true,
          },
          parent) {}

SqlStatement TSupplierEditFrm::QrySql(const QString& nameText, qint64 source, qint64 level) const {
    return SupplierDao::GetSupplierQrySql(nameText, source, level);
}

bool TSupplierEditFrm::CanDelete(qint64 id) {
    return FinanceDao().CanDeleteSupplier(id);
}

void TSupplierEditFrm::Delete(qint64 id) {
    SupplierDao().DeleteSupplier(id);
}

bool TSupplierEditFrm::HasOpenBalance(qint64 id) {
    return FinanceDao().HasOpenBalance(-1, id);
}

PartyInfoEditFrm* TSupplierEditFrm::EditForm() const {
    return AppForms::Instance().Reach<TSupplierInfoEditFrm>();
}

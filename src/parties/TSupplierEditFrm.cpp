/*
 * Gives the shared PartyEditFrm list its supplier specifics. The constructor hands over the window
 * texts, the SupplierLevel code list and the grid columns. The overrides send queries and deletion
 * to SupplierDao and the delete checks to FinanceDao, and they name the edit dialog.
 */
#include "parties/TSupplierEditFrm.h"

#include "dao/FinanceDao.h"
#include "dao/SupplierDao.h"
#include "parties/TSupplierInfoEditFrm.h"
#include "shell/AppForms.h"

TSupplierEditFrm::TSupplierEditFrm(QWidget* parent)
    : PartyEditFrm(
          {
              tr("供应商信息维护"),
              tr("供应商来源："),
              tr("供应商级别："),
              tr("供应商姓名包含："),
              QStringLiteral("SupplierLevel"),
              tr("确认删除此供应商信息吗？"),
              tr("此供应商有账务往来信息,不能被删除;"),
              tr("此供应商尚有未结清的帐款,不能被删除!"),
              {{QStringLiteral("SupplierName"), tr("供应商名称"), 140, ColumnFormat::Plain, {}},
               {QStringLiteral("Addr"), tr("地址"), 200, ColumnFormat::Plain, {}},
               {QStringLiteral("Source"), tr("来源"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("Level"), tr("等级"), 50, ColumnFormat::Plain, {}},
               {QStringLiteral("Phone"), tr("固定电话"), 110, ColumnFormat::Plain, {}},
               {QStringLiteral("MobilePhone"), tr("手机"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("EMail"), tr("电子邮箱"), 160, ColumnFormat::Plain, {}},
               {QStringLiteral("QQ"), tr("QQ号"), 90, ColumnFormat::Plain, {}},
               {QStringLiteral("WangWang"), tr("旺旺号"), 100, ColumnFormat::Plain, {}},
               {QStringLiteral("Rem"), tr("备注"), 150, ColumnFormat::Plain, {}}},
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
    // The supplier's id goes in the second argument of the balance check, with -1 in the first.
    return FinanceDao().HasOpenBalance(-1, id);
}

PartyInfoEditFrm* TSupplierEditFrm::EditForm() const {
    // Reach runs Admit first, so a login without the edit dialog's right gets nullptr here, after
    // the refusal message. Get throws when the form was never created.
    return AppForms::Instance().Reach<TSupplierInfoEditFrm>();
}

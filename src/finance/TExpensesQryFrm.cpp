#include "finance/TExpensesQryFrm.h"

#include "dao/FinanceDao.h"

TExpensesQryFrm::TExpensesQryFrm(QWidget* parent)
    : PeriodQryFrm({QStringLiteral("支出查询"), QStringLiteral("支出类型"), 100,
                    QStringLiteral("支出对象"), QStringLiteral("支出对象"),
                    QStringLiteral("支出金额")},
                   &FinanceDao::GetExpensesQrySql, parent) {}

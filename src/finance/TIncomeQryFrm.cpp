#include "finance/TIncomeQryFrm.h"

#include "dao/FinanceDao.h"

TIncomeQryFrm::TIncomeQryFrm(QWidget* parent)
    : PeriodQryFrm({QStringLiteral("收入查询"), QStringLiteral("收入类型"), 100,
                    QStringLiteral("收入来源"), QStringLiteral("收入对象"),
                    QStringLiteral("收入金额")},
                   &FinanceDao::GetIncomeQrySql, parent) {}

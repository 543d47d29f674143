#include "finance/TShouldIncomeQryFrm.h"

#include "dao/FinanceDao.h"

TShouldIncomeQryFrm::TShouldIncomeQryFrm(QWidget* parent)
    : PeriodQryFrm({QStringLiteral("应收查询"), QStringLiteral("应收款类型"), 80,
                    QStringLiteral("应收来源"), QStringLiteral("应收对象"),
                    QStringLiteral("应收金额")},
                   &FinanceDao::GetShouldIncomeQrySql, parent,
                   OpenAmounts{QStringLiteral("当前未结应收（按往来单位）"),
                               QStringLiteral("未结应收"), true}) {}

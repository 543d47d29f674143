#include "finance/TShouldPayQryFrm.h"

#include "dao/FinanceDao.h"

TShouldPayQryFrm::TShouldPayQryFrm(QWidget* parent)
    : PeriodQryFrm({QStringLiteral("应付查询"), QStringLiteral("应付款类型"), 100,
                    QStringLiteral("应付来源"), QStringLiteral("应付对象"),
                    QStringLiteral("应付金额")},
                   &FinanceDao::GetShouldPayQrySql, parent,
                   OpenAmounts{QStringLiteral("当前未结应付（按往来单位）"),
                               QStringLiteral("未结应付"), false}) {}

# Finance query forms.
vendalo_sources(vendalo_ui
    PeriodQryFrm.cpp
    TExpensesQryFrm.cpp
    TFinanceHistoryFrm.cpp
    TIncomeQryFrm.cpp
    TShouldIncomeQryFrm.cpp
    TShouldPayQryFrm.cpp
    TSumIncomeExpenseQryFrm.cpp)

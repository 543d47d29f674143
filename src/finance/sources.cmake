# Finance query forms.
vendalo_sources(vendalo_ui
    TExpensesQryFrm.cpp
    TFinanceHistoryFrm.cpp
    TIncomeQryFrm.cpp
    TShouldIncomeQryFrm.cpp
    TShouldPayQryFrm.cpp
    TSumIncomeExpenseQryFrm.cpp)
# Expenses, wages and other income; the profit table and the balance sheet.
vendalo_sources(vendalo_ui
    SettlementParty.cpp
    TAssetsLiabilitiesTblFrm.cpp
    TExpensesEditFrm.cpp
    TFinanceSettingFrm.cpp
    TOtherIncomeEditFrm.cpp
    TProfitTblFrm.cpp)

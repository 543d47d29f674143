vendalo_sources(vendalo_ui
    ChartPanel.cpp
    TPdtCountChartFrm.cpp
    TPdtSellByClientTypeFrm.cpp
    TPdtSellByDateFrm.cpp
    TPdtSellByPdtCodeFrm.cpp
    TProfitByDateFrm.cpp
    YearChartForm.cpp)

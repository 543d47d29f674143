# Sales, purchase and return entry forms.
vendalo_sources(vendalo_ui
    TPdtBuyFrm.cpp
    TPdtSellFrm.cpp)

# Sales, purchase and return entry forms; the trade-record queries.
vendalo_sources(vendalo_ui
    TPdtBuyFrm.cpp
    TPdtSellFrm.cpp)
vendalo_sources(vendalo_ui
    TClientReturnQryFrm.cpp
    TPdtBuyDetailFrm.cpp
    TPdtBuyReturnFrm.cpp
    TPdtSellDetailFrm.cpp
    TPdtSellReturnFrm.cpp
    TSupplierReturnQryFrm.cpp
    TradeMoney.cpp)
# The document entry form (many lines under one number) and a posted document's view.
vendalo_sources(vendalo_ui TTradeDocFrm.cpp TDocumentViewFrm.cpp)

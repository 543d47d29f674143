# The trade-record queries.
vendalo_sources(vendalo_ui
    TClientReturnQryFrm.cpp
    TPdtBuyDetailFrm.cpp
    TPdtSellDetailFrm.cpp
    TSupplierReturnQryFrm.cpp)
# The entry form of sales, purchases and returns (one or many lines under one
# number) and a posted document's view.
vendalo_sources(vendalo_ui TTradeDocFrm.cpp TDocumentViewFrm.cpp)

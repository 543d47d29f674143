# Current stock with correction, stock losses, transfers in and out.
vendalo_sources(vendalo_ui
    StockCountPainter.cpp
    StockMoveForm.cpp
    TPdtCountEditFrm.cpp
    TPdtCountFrm.cpp
    TPdtExportFrm.cpp
    TPdtExportQryFrm.cpp
    TPdtImportFrm.cpp
    TPdtImportQryFrm.cpp
    TPdtLossFrm.cpp
    TLowStockFrm.cpp
    TPdtLossQryFrm.cpp)

# Barcode symbols (made by libzint) and the label sheet layout.
vendalo_sources(vendalo_core
    BarcodeSymbol.cpp
    LabelSheet.cpp)

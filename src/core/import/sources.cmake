# The import: reading CSV and XLSX files, matching columns, checking rows
# (the dry run) and writing them in one transaction.
vendalo_sources(vendalo_core
    CatalogueImport.cpp
    CellValues.cpp
    CsvReader.cpp
    ImportAudit.cpp
    ImportEngine.cpp
    ImportKind.cpp
    ImportReport.cpp
    ImportTemplate.cpp
    RegisterImport.cpp
    SpecText.cpp
    StockImport.cpp
    TableFile.cpp
    TextEncoding.cpp
    XlsxReader.cpp)

# The import form.
vendalo_sources(vendalo_ui
    ImportReportModel.cpp
    TImportFrm.cpp)

# The import form.
vendalo_sources(vendalo_ui
    TImportFrm.cpp)

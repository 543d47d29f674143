vendalo_sources(vendalo_ui
    AppForms.cpp
    AppStyle.cpp
    Artwork.cpp
    ComboFill.cpp
    Dialogs.cpp
    FormLook.cpp
    FormRegistry.cpp
    QtDialogs.cpp
    ScreenFit.cpp
    TMyButton1.cpp
    Toolbar.cpp)

# The product tree frame every product form embeds.
vendalo_sources(vendalo_ui
    TPdtTreeFrm.cpp)

# Key-filter validator, query grid, total-row painter, grid export, flow layout.
vendalo_sources(vendalo_ui
    DrawSumRow.cpp
    FlowLayout.cpp
    GridExport.cpp
    GridFooter.cpp
    LoginBackup.cpp
    KeyFilterValidator.cpp
    QueryGrid.cpp
    QueryGridModel.cpp)

# Query frames, the standard form layouts and the export picture's dialogs.
vendalo_sources(vendalo_ui
    ConditionRow.cpp
    ExportGrid.cpp
    FormLayouts.cpp
    ListingForm.cpp
    TQryFrm.cpp
    TQryFrm3.cpp)

# The shared parts of the entry forms.
vendalo_sources(vendalo_ui
    EntryForm.cpp
    EntryPanel.cpp
    StockEntryForm.cpp)

# The shared year drop-down.
vendalo_sources(vendalo_ui
    YearList.cpp)

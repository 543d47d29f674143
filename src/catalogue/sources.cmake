vendalo_sources(vendalo_core
    CatalogueCache.cpp
    PdtNode.cpp
    PdtNodeEditor.cpp
    PdtTreeEditor.cpp
    ProductTree.cpp
    ProductTreeFilter.cpp
    ProductTreeModel.cpp
    StyleEditor.cpp)

vendalo_sources(vendalo_ui
    TPdtCtrlFrm.cpp
    TPdtEditFrm.cpp
    TStyleEditFrm.cpp)

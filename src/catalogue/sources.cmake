vendalo_sources(vendalo_ui
    TPdtCtrlFrm.cpp
    TPdtDirFrm.cpp
    TPdtEditFrm.cpp
    TPdtImage.cpp
    TPdtRootDirEditFrm.cpp
    TStyleEditFrm.cpp
    TVariantSettingFrm.cpp)

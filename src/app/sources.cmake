vendalo_sources(vendalo_core
    Navigation.cpp)

vendalo_sources(vendalo_ui
    FormCatalog.cpp
    HelpKey.cpp
    HelpTopics.cpp
    ModuleColumn.cpp
    StartupFlow.cpp
    TAboutFrm.cpp
    TDatabaseSettingFrm.cpp
    TFindDatabaseFrm.cpp
    TFrmContainer.cpp
    THelpFrm.cpp
    TLoginFrm.cpp
    TMainFrm.cpp
    TRestoreBackupFrm.cpp
    TSetPasswordFrm.cpp)

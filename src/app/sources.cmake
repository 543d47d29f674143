vendalo_sources(vendalo_core
    Navigation.cpp)

vendalo_sources(vendalo_ui
    FormCatalog.cpp
    ModuleColumn.cpp
    StartupFlow.cpp
    TDatabaseSettingFrm.cpp
    TFindDatabaseFrm.cpp
    TFrmContainer.cpp
    TLoginFrm.cpp
    TMainFrm.cpp
    TSetPasswordFrm.cpp)

vendalo_sources(vendalo_core
    CommonInfo.cpp
    CommonInfoCatalogue.cpp
    SettingsFile.cpp
    ServerSettings.cpp
    UiLanguage.cpp
    Startup.cpp)

vendalo_sources(vendalo_core
    CommonInfo.cpp
    CommonInfoCatalogue.cpp
    SettingsFile.cpp
    UiLanguage.cpp
    Startup.cpp)

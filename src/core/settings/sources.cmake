vendalo_sources(vendalo_core
    CommonInfo.cpp
    CommonInfoCatalogue.cpp
    SettingsFile.cpp
    Startup.cpp)

vendalo_sources(vendalo_core
    KeyFilter.cpp
    QueryPresets.cpp
    QueryScope.cpp)

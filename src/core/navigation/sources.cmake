vendalo_sources(vendalo_core
    Navigation.cpp)

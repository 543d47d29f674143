vendalo_sources(vendalo_core
    AuthGroupList.cpp)

vendalo_sources(vendalo_ui
    TAuthEditFrm.cpp
    TAuthNewFrm.cpp)

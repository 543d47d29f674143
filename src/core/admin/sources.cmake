vendalo_sources(vendalo_core
    AuthGroupList.cpp
    LoginRules.cpp)

vendalo_sources(vendalo_core
    Messages.cpp)

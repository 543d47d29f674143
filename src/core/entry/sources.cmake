vendalo_sources(vendalo_core
    EntryValues.cpp)

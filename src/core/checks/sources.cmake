# Checks of typed contact data and of the register records.
vendalo_sources(vendalo_core
    InputChecks.cpp
    PartyChecks.cpp)

# Client and supplier registers.
vendalo_sources(vendalo_core
    PartyChecks.cpp)

vendalo_sources(vendalo_ui
    PartyEditFrm.cpp
    PartyInfoEditFrm.cpp
    PartyLists.cpp
    TClientEditFrm.cpp
    TClientInfoEditFrm.cpp
    TSupplierEditFrm.cpp
    TSupplierInfoEditFrm.cpp)

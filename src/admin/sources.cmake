vendalo_sources(vendalo_ui
    EmployeeAuthRow.cpp
    TAdminEditFrm.cpp
    TAdminInfoEditFrm.cpp
    TAuthEditFrm.cpp
    TAuthNewFrm.cpp
    TEmployeeAuthEditFrm.cpp
    TEmployeeAuthQryFrm.cpp)

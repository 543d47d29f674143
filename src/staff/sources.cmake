# Staff records, attendance, commission settings and sales performance.
vendalo_sources(vendalo_ui
    StaffLists.cpp
    TEmployeeEditFrm.cpp
    TEmployeeInfoEditFrm.cpp
    TEmployeeSellDetailQryFrm.cpp
    TEmployeeSellQryFrm.cpp
    TSalarySettingFrm.cpp
    TWorkStateEditFrm.cpp
    TWorkTimeLoginFrm.cpp
    TWorkTimeQryFrm.cpp
    TWorktimeSettingFrm.cpp)

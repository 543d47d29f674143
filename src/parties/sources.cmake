# Client and supplier registers, mail to them.
vendalo_sources(vendalo_core
    MailMessage.cpp
    MailRun.cpp
    MailSettingChecks.cpp
    SmtpSender.cpp)

vendalo_sources(vendalo_ui
    PartyEditFrm.cpp
    PartyInfoEditFrm.cpp
    PartyLists.cpp
    TClientEditFrm.cpp
    TClientInfoEditFrm.cpp
    TClientMailFrm.cpp
    TMailSettingFrm.cpp
    TSupplierEditFrm.cpp
    TSupplierInfoEditFrm.cpp)

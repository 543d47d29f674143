vendalo_sources(vendalo_core
    MailMessage.cpp
    MailRun.cpp
    MailSettingChecks.cpp
    SmtpSender.cpp)

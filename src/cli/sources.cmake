# The command-line program: backup, restore, check, import and export for
# scripts, on the data layer and the widget-free logic only.
vendalo_sources(vendalo-cli
    BackupCommand.cpp
    CheckCommand.cpp
    CliDatabase.cpp
    CommandLine.cpp
    Console.cpp
    ExportCommand.cpp
    ExportFileCommand.cpp
    ExportListings.cpp
    ImportCommand.cpp
    InitCommand.cpp
    ListingWriter.cpp
    MigrateCommand.cpp
    RestoreCommand.cpp
    ServerOptions.cpp
    main.cpp)

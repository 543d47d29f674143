# The program's sources. Each folder's sources.cmake names its files with
# vendalo_sources(<vendalo_core|vendalo_ui> files...); a folder builds into one
# target only, and that target is its layer (scripts/check-layers reads it).

# Data access: the connection, records, postings; the only place with SQL.
include(${CMAKE_CURRENT_LIST_DIR}/dao/sources.cmake)

# Widget-free logic by subject.
foreach(subject messages settings query entry checks admin catalogue mail charts navigation import documents listing server labels)
    include(${CMAKE_CURRENT_LIST_DIR}/core/${subject}/sources.cmake)
endforeach()

# What every form shares.
include(${CMAKE_CURRENT_LIST_DIR}/shell/sources.cmake)

# The forms, a folder per subsystem.
foreach(subsystem catalogue admin parties importing inventory trading staff statistics finance)
    include(${CMAKE_CURRENT_LIST_DIR}/${subsystem}/sources.cmake)
endforeach()

# Start-up, login, main window and the form catalogue.
include(${CMAKE_CURRENT_LIST_DIR}/app/sources.cmake)

# The command-line program vendalo-cli (dao/ and core/ only).
include(${CMAKE_CURRENT_LIST_DIR}/cli/sources.cmake)

# The program's sources, by subsystem. Each folder's sources.cmake names its
# files with vendalo_sources(<vendalo_core|vendalo_ui> files...).
foreach(subsystem dao shell catalogue admin parties)
    include(${CMAKE_CURRENT_LIST_DIR}/${subsystem}/sources.cmake)
endforeach()

# Widget-free logic by subject: record checks, the import engine.
include(${CMAKE_CURRENT_LIST_DIR}/core/checks/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/core/import/sources.cmake)
# The import form.
include(${CMAKE_CURRENT_LIST_DIR}/importing/sources.cmake)

# Current stock, losses and transfers.
include(${CMAKE_CURRENT_LIST_DIR}/inventory/sources.cmake)

# Sales, purchase and return entry forms.
include(${CMAKE_CURRENT_LIST_DIR}/trading/sources.cmake)

# Staff records, attendance and sales performance.
include(${CMAKE_CURRENT_LIST_DIR}/staff/sources.cmake)
# Charts of sales, profit and stock.
include(${CMAKE_CURRENT_LIST_DIR}/statistics/sources.cmake)
# Finance: money listings, expenses, wages, other income, financial statements.
include(${CMAKE_CURRENT_LIST_DIR}/finance/sources.cmake)

# Start-up, login, main window and navigation.
include(${CMAKE_CURRENT_LIST_DIR}/app/sources.cmake)

vendalo_sources(vendalo_core
    ChartData.cpp)

vendalo_sources(vendalo_core
    Listing.cpp
    ListingChoices.cpp
    MoneyListings.cpp
    StaffListings.cpp
    StatementListings.cpp
    StockListings.cpp
    TradeListings.cpp)

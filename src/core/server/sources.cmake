#Moving a shop between a file and a server database.
vendalo_sources(vendalo_core ShopCopy.cpp)

# A Debian package of the program and vendalo-cli (scripts/package builds it).
# The shared libraries the two programs link are found by dpkg-shlibdeps; what
# they load at run time is listed by hand: the SQLite driver and the window
# system plugins of Qt, Qt's own Chinese texts and a font that shows Chinese.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendalo)
set(CPACK_PACKAGE_VENDOR "Vendalo")
set(CPACK_PACKAGE_CONTACT "Vendalo <vendalo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Back office for a small retail or online shop")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Catalogue, stock and its average cost, sales, purchases, returns, money owed by and to "
    "clients and suppliers, staff, charts, a profit table and a balance sheet, with vendalo-cli "
    "for backups, checks, import and export from scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The database drivers are plugins, which the shared-library scan does not see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debugging symbols of the optimised build stay out of the package.
set(CPACK_STRIP_FILES ON)
include(CPack)

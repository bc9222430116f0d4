# Installation and the Debian package.
#
#   cmake --install build --prefix <folder>   the program into a prefix
#   (cd build && cpack -G DEB)                kalvento_<version>_<arch>.deb
#
# Layout below the prefix:
#   bin/kalvento                         the program
#   lib/kalvento/kalvento_webengine.so   the log-in browser's module, which
#                                        the program looks for at
#                                        ../lib/kalvento from its own folder
#                                        (accounts/LoginBrowser.cpp)
#   share/applications, share/metainfo, share/icons/hicolor
#                                        desktop entry, AppStream metadata,
#                                        icons, all named by KV_APP_ID
# The program's own translations are resources inside it; Qt's catalogues
# come from Qt's translation folder (Debian: qttranslations5-l10n). The data
# directory stays the user's (below XDG_DATA_HOME).
set(KV_APP_ID de.kalvento.Kalvento)
set(KV_INSTALL_MODULEDIR lib/kalvento)
set(KV_DESKTOP_DATA ${PROJECT_SOURCE_DIR}/dist/linux)

install(TARGETS kalvento RUNTIME DESTINATION bin)
install(TARGETS kalvento_webengine LIBRARY DESTINATION ${KV_INSTALL_MODULEDIR})
install(FILES ${KV_DESKTOP_DATA}/${KV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${KV_DESKTOP_DATA}/${KV_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(_size 16 22 24 32 48 64 128 256)
  install(FILES ${KV_DESKTOP_DATA}/icons/${_size}.png
          DESTINATION share/icons/hicolor/${_size}x${_size}/apps RENAME ${KV_APP_ID}.png)
endforeach()
install(FILES ${KV_DESKTOP_DATA}/icons/scalable.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${KV_APP_ID}.svg)

# The package: the libraries the program and its module link are found by
# dpkg-shlibdeps; what Qt loads as plugins (the SQL drivers of the local,
# the shared and the JTL-Wawi databases) and Qt's own translations are named.
set(CPACK_PACKAGE_NAME kalvento)
set(CPACK_PACKAGE_VENDOR Kalvento)
set(CPACK_PACKAGE_CONTACT "Kalvento <support@kalvento.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.kalvento.de)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Classified ads on several marketplaces, kept in one place")
set(CPACK_PACKAGE_DESCRIPTION "A desktop program for private and commercial sellers on classified-ad
marketplaces: ads in a folder tree, published on several marketplaces,
kept in step, with one message centre for all buyer conversations.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite, libqt5sql5-mysql, libqt5sql5-odbc, qttranslations5-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt5multimedia5-plugins, qtwayland5")
include(CPack)

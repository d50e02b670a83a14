# Installing and packaging: `cmake --install` lays out PREFIX/bin with the programs and
# PREFIX/share/tanks with the maps and scenes, where the programs look for them (relative
# to their own folder, so any prefix works), plus the desktop entry, the icon and the
# AppStream metadata; `cpack -G DEB` wraps the same tree into a Debian package.
include(GNUInstallDirs)

# Installing copies what was built; it does not build first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# Every program that this build made. The map editor joins as soon as its target exists.
set(tanks_programs)
foreach(program IN ITEMS tanks tanks-sim tanks-edit)
  if(TARGET ${program})
    list(APPEND tanks_programs ${program})
  endif()
endforeach()
install(TARGETS ${tanks_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The shipped content; the scene generator and the map makers' notes stay in the sources.
install(DIRECTORY ${TANKS_DATA_DIR}/Map ${TANKS_DATA_DIR}/Scene
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tanks)

set(tanks_app_id org.tanksgame.Tanks)
set(tanks_dist ${CMAKE_SOURCE_DIR}/dist)
if(TARGET tanks)
  install(FILES ${tanks_dist}/${tanks_app_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${tanks_dist}/${tanks_app_id}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${tanks_dist}/${tanks_app_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package: `cpack -G DEB` in the build folder gives tanks_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME tanks)
set(CPACK_PACKAGE_VENDOR "Tanks developers")
set(CPACK_PACKAGE_CONTACT "Tanks developers <tanks@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down tank battles against bots with minds of their own")
set(CPACK_PACKAGE_DESCRIPTION
    "Drive one tank through battles on small grid arenas, seen from above, in survival or\n"
    "in two teams. Every other tank is a bot that weighs exploring, attacking and fetching\n"
    "health, rates its weapons with fuzzy logic and plans its paths around the walls.\n"
    "Also holds tanks-sim, a headless simulator that plays seeded battles and checks maps.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries (SDL2, SDL2_mixer, pugixml, stb, the C++ library) become the
# package's dependencies, read from the programs by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)

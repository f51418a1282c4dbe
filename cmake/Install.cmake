# Install layout and the Debian package. The programs look for their data files in
# ../share/vaultmason beside their own folder, so the layout below is fixed: bin/ and share/.

install(TARGETS vaultmason-cli RUNTIME DESTINATION bin)
# The CLI runs it for `render` only; the GL libraries are loaded with it.
install(TARGETS vaultmason-render RUNTIME DESTINATION lib/vaultmason)
install(FILES ${VM_BIN_DIR}/floor.dat DESTINATION share/vaultmason)

# The manual pages, with the version filled in, compressed as Debian keeps them.
set(man_pages vaultmason-cli.1)
if(VM_BUILD_GUI)
  list(APPEND man_pages vaultmason.1)
endif()
set(VERSION ${PROJECT_VERSION})
foreach(page ${man_pages})
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  file(ARCHIVE_CREATE OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz PATHS ${CMAKE_BINARY_DIR}/man/${page}
       FORMAT raw COMPRESSION GZip)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION share/man/man1)
endforeach()

if(VM_BUILD_GUI)
  install(TARGETS vaultmason RUNTIME DESTINATION bin)
  install(FILES ${VM_BIN_DIR}/solid.bmp ${VM_BIN_DIR}/vaultmason.jpg DESTINATION share/vaultmason)
  # The menu entry, its icon, the AppStream metadata and the project file type share one id.
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.vaultmason.Vaultmason.desktop DESTINATION share/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.vaultmason.Vaultmason.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.vaultmason.Vaultmason.xml DESTINATION share/mime/packages)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
endif()

# cpack -G DEB in the build folder: vaultmason_VERSION_ARCH.deb, its library dependencies worked
# out from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vaultmason)
set(CPACK_PACKAGE_VENDOR "Vaultmason")
set(CPACK_PACKAGE_CONTACT "Vaultmason developers <dev@vaultmason.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for the classic Tomb Raider games")
set(CPACK_PACKAGE_DESCRIPTION "Vaultmason builds levels for Tomb Raider 1, Unfinished Business, \
Tomb Raider 2 and Tomb Raider 3 out of box rooms: floor and ceiling heights and shapes per sector, \
textures from a base level, rooms linked by portals, an OpenGL 3D view, and a build into a playable \
level file. vaultmason-cli describes, converts, builds and draws levels and projects from the \
command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

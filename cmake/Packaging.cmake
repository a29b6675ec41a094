# Installing and packaging. `cmake --install` puts the program in PREFIX/games, every art set
# the build made in PREFIX/share/games/pastelia (where the program looks beside itself, see
# host/AssetFolder.h), the desktop entry, icons, AppStream metainfo, manual page, copyright and
# changelog in their usual places; CPack makes the Debian package of it (scripts/package.sh).

# The date of this version (2027-01-04, in seconds since 1970): the metainfo's release, the
# package's changelog and the manual page's date, so that a rebuild makes the same files.
set(PASTELIA_RELEASE_EPOCH 1799020800)
set(savedDateEpoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PASTELIA_RELEASE_EPOCH})
string(TIMESTAMP PASTELIA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP PASTELIA_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${savedDateEpoch}")
set(PASTELIA_MAINTAINER "The Pastelia developers <pastelia@example.org>" CACHE STRING
  "Maintainer named in the Debian package")

set(PASTELIA_DATA_DESTINATION share/games/pastelia)
set(PASTELIA_DOC_DESTINATION share/doc/pastelia)
set(PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_STAGE ${CMAKE_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The desktop's icons, drawn by assetgen from the game's own app icon.
set(DESKTOP_ICONS_DIR ${PACKAGING_STAGE}/icons)
add_custom_command(OUTPUT ${PACKAGING_STAGE}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DESKTOP_ICONS_DIR}
  COMMAND $<TARGET_FILE:assetgen> --art ${CMAKE_SOURCE_DIR}/assets/art
          --data ${CMAKE_SOURCE_DIR}/assets/data --icons ${DESKTOP_ICONS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PACKAGING_STAGE}/icons.stamp
  DEPENDS assetgen ${CMAKE_SOURCE_DIR}/assets/art/hd.txt
  COMMENT "Drawing the desktop icons" VERBATIM)
set(PACKAGING_OUTPUTS ${PACKAGING_STAGE}/icons.stamp)

configure_file(${PACKAGING_SOURCE}/org.pastelia.pastelia.metainfo.xml.in
  ${PACKAGING_STAGE}/org.pastelia.pastelia.metainfo.xml @ONLY)
configure_file(${PACKAGING_SOURCE}/changelog.in ${PACKAGING_STAGE}/changelog @ONLY)
# gzip -n leaves out the file's name and time, so the same sources give the same package.
add_custom_command(OUTPUT ${PACKAGING_STAGE}/changelog.gz
  COMMAND gzip -9nfk ${PACKAGING_STAGE}/changelog
  DEPENDS ${PACKAGING_STAGE}/changelog VERBATIM)
list(APPEND PACKAGING_OUTPUTS ${PACKAGING_STAGE}/changelog.gz)

# The manual page is the program's own --help, laid out by help2man.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  add_custom_command(OUTPUT ${PACKAGING_STAGE}/pastelia.6.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PASTELIA_RELEASE_EPOCH}
            ${HELP2MAN_PROGRAM} --no-info --section=6 --source=Pastelia
            "--name=${CMAKE_PROJECT_DESCRIPTION}" --output=${PACKAGING_STAGE}/pastelia.6
            $<TARGET_FILE:pastelia>
    COMMAND gzip -9nf ${PACKAGING_STAGE}/pastelia.6
    DEPENDS pastelia
    COMMENT "Writing the manual page from --help" VERBATIM)
  list(APPEND PACKAGING_OUTPUTS ${PACKAGING_STAGE}/pastelia.6.gz)
  install(FILES ${PACKAGING_STAGE}/pastelia.6.gz DESTINATION share/man/man6)
else()
  message(STATUS "help2man not found: no manual page (scripts/install-deps.sh installs it)")
endif()
add_custom_target(packaging_files ALL DEPENDS ${PACKAGING_OUTPUTS})

install(TARGETS pastelia RUNTIME DESTINATION games)
# A stripped install (CPack's) also drops the compiler's notes, as Debian's own tools do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/pastelia\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(CODE "set(PASTELIA_ART_BUILD \"${CMAKE_BINARY_DIR}\")
set(PASTELIA_ART_DESTINATION \"${PASTELIA_DATA_DESTINATION}\")
set(PASTELIA_ART_FINAL \"${CMAKE_INSTALL_PREFIX}/${PASTELIA_DATA_DESTINATION}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallArtSets.cmake)
install(FILES ${PACKAGING_SOURCE}/org.pastelia.pastelia.desktop DESTINATION share/applications)
install(DIRECTORY ${DESKTOP_ICONS_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${PACKAGING_STAGE}/org.pastelia.pastelia.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGING_SOURCE}/copyright ${PACKAGING_STAGE}/changelog.gz
  DESTINATION ${PASTELIA_DOC_DESTINATION})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pastelia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT ${PASTELIA_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${CMAKE_PROJECT_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Invent sweets in the kitchen from up to three ingredients and one of five
cooking methods, and sell them from the shop window over real time, also
while the game is closed. Grow ingredients on the farm, shop for recipe
books and tools in town, follow the townspeople's missions and repay the
shop's debt.
.
Texts in Japanese, traditional Chinese, simplified Chinese and English.")
# The libraries come from the program's links; the fonts are what the art sets' font links
# point at (assets/art/hd.txt) and the engine's fallback face.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-dejavu-extra, fonts-quicksand")
# Web pages (help, the maker's page) open through the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

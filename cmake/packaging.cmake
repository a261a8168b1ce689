# Installing and packaging the program: where its files go on a Debian system,
# and the Debian package that CPack makes of them (scripts/package.sh).
#
# The program lies in /usr/lib/tarvelo and is started by the launcher
# /usr/bin/tarvelo, which gives every user a program folder of their own
# (~/Tarvelo, or TARVELO_HOME): an installed program cannot keep the year
# folders beside itself.
if(NOT TARVELO_GUI)
  return()
endif()

set(TARVELO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(TARVELO_PACKAGE_MAINTAINER "The Tarvelo developers <tarvelo@example.org>"
    CACHE STRING "Maintainer of the Debian package, a name and a mail address")
set(TARVELO_SCREENSHOT_URL "https://example.org/tarvelo/main-window.png"
    CACHE STRING "Where the screenshot packaging/screenshots/main-window.png is published")

# --- the files of the installed program ------------------------------------
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tarvelo RUNTIME DESTINATION lib/tarvelo)
install(PROGRAMS ${TARVELO_PACKAGING_DIR}/tarvelo DESTINATION bin)
install(FILES ${TARVELO_PACKAGING_DIR}/tarvelo.desktop DESTINATION share/applications)
install(DIRECTORY ${TARVELO_PACKAGING_DIR}/icons/ DESTINATION share/icons)
configure_file(${TARVELO_PACKAGING_DIR}/jp.tarvelo.Tarvelo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/jp.tarvelo.Tarvelo.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/jp.tarvelo.Tarvelo.metainfo.xml DESTINATION share/metainfo)
install(FILES ${TARVELO_PACKAGING_DIR}/copyright DESTINATION share/doc/tarvelo)

# Manual pages and the change log are installed compressed, without a time
# stamp in the compressed file.
set(compressed)
foreach(pair "tarvelo.1|man1/tarvelo.1.gz" "tarvelo.ja.1|ja/man1/tarvelo.1.gz" "changelog|doc/changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(output ${CMAKE_BINARY_DIR}/packaging/${target})
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${TARVELO_PACKAGING_DIR}/${source} ${output}
    DEPENDS ${TARVELO_PACKAGING_DIR}/${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(tarvelo_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/man1/tarvelo.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/ja/man1/tarvelo.1.gz DESTINATION share/man/ja/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/doc/changelog.gz DESTINATION share/doc/tarvelo)

# --- the Debian package ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bookkeeping for a small business: sales, purchases, expenses")
set(CPACK_PACKAGE_DESCRIPTION "Tarvelo keeps the books of a small business in Japan: day by day you
record sales per customer, purchases per supplier and expenses per heading.
It shows the month's figures and the trend of the year, prints invoices for
credit customers, keeps receivables and payables, and draws up the year-end
settlement statement. Its screens are in Japanese.
.
Every user keeps their data in a program folder of their own, ~/Tarvelo;
removing the package leaves it as it is.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVELO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program is linked with, found by dpkg-shlibdeps; the
# fonts its screens and pages are drawn with; the print system's library,
# which Qt's print support loads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-noto-cjk, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The screenshots of the windows (built on request only).
add_subdirectory(packaging/screenshots)

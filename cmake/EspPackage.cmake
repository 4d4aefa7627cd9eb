# The Debian package: `cpack -G DEB` in the build folder packs what
# `cmake --install` installs (the program, esp, esp-libgen, both material
# libraries, the catalogue, the desktop entry, the icon, the AppStream
# metainfo, the manual pages) under /usr, with the package's own copyright
# file and changelog, which Debian requires of every package.
#
# Its dependencies: the shared libraries the programs link, as dpkg-shlibdeps
# finds them (Qt, fontconfig, the C++ runtime), the fonts the windows are
# designed for, which no library names, and Python with NumPy.

include(GNUInstallDirs)

set(ESP_PACKAGE_MAINTAINER "Electron Stopping Powers maintainers <maintainers@users.noreply.c-seed-731360b4.example>"
    CACHE STRING "The Debian package's maintainer (name <address>)")

set(CPACK_PACKAGE_NAME electron-stopping-powers)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ESP_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Python module in the package imports NumPy. The shared libraries are
# added when cpack runs (PackageDependencies.cmake.in).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-ipafont-gothic, python3, python3-numpy")
set(ESP_PACKAGE_BINARIES $<TARGET_FILE:esp> $<TARGET_FILE:esp-libgen>)
foreach(target electron-stopping-powers esp_python)
  if(TARGET ${target})
    list(APPEND ESP_PACKAGE_BINARIES $<TARGET_FILE:${target}>)
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDependencies.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/PackageDependencies.cmake.gen @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/PackageDependencies.cmake
     INPUT ${CMAKE_CURRENT_BINARY_DIR}/PackageDependencies.cmake.gen)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/PackageDependencies.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackagePythonFolder.cmake)
# The first line is the summary, the lines after it the long description;
# cpack indents them and marks the empty line as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "calculator of electron stopping powers, csda ranges and radiation yields
A desktop calculator of stopping powers for electrons, for medical
physicists and dosimetrists: the mass collision, radiative and total
stopping power, csda range and radiation yield of 98 elements and 345
compounds and mixtures, restricted collision stopping powers for a cut-off
with their ratio to air, charts, and tables at equal energy steps.

It comes with two material libraries, from ICRU Report 37 and with water,
graphite and air as ICRU Report 90 re-evaluated them. The command-line
tool esp gives the same figures to scripts; esp-libgen computes a library
for another cut-off or adds a material.")

# Debian's copyright file and changelog, installed where every package keeps
# them; the changelog compressed as Debian wants it.
set(ESP_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
string(TIMESTAMP ESP_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/assets/debian/changelog.in ${changelog} @ONLY)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND gzip -9 -n -k -f ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${ESP_PACKAGE_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/debian/copyright DESTINATION ${ESP_PACKAGE_DOC_DIR})

include(CPack)

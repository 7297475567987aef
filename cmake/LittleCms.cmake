# little_cms: Little CMS, the colour maths of vastrel-tool. On Linux the system's library; on Windows
# the same version cross-compiled from Debian's source package (DebianSource.cmake, fetched once per
# build folder) with its own configure script, into a static library inside the build
# folder, so the program needs no DLL and both builds compute with the same code.
add_library(little_cms INTERFACE)

if(NOT CMAKE_CROSSCOMPILING)
  vastrel_require_pkg_config(LCMS2 lcms2 DEBIAN liblcms2-dev)
  target_link_libraries(little_cms INTERFACE PkgConfig::LCMS2)
  return()
endif()

vastrel_require_program(VASTREL_MAKE make DEBIAN make)
include(DebianSource)
vastrel_debian_source(lcms_source liblcms2-dev lcms2-*)

# Only the library and its headers: the utilities are not needed, nor their JPEG, TIFF and zlib.
include(ExternalProject)
set(lcms_prefix ${CMAKE_BINARY_DIR}/lcms2)
set(lcms_compiler ${CMAKE_C_COMPILER_LAUNCHER} ${CMAKE_C_COMPILER})
list(JOIN lcms_compiler " " lcms_compiler)
ExternalProject_Add(lcms2_windows
  SOURCE_DIR ${lcms_source}
  PREFIX ${lcms_prefix}
  INSTALL_DIR ${lcms_prefix}
  CONFIGURE_COMMAND <SOURCE_DIR>/configure --quiet --host=x86_64-w64-mingw32 --prefix=<INSTALL_DIR>
    --disable-shared --enable-static --disable-dependency-tracking --without-jpeg --without-tiff --without-zlib
    "CC=${lcms_compiler}"
  BUILD_COMMAND ${VASTREL_MAKE} -s -C src
  INSTALL_COMMAND ${VASTREL_MAKE} -s -C src install COMMAND ${VASTREL_MAKE} -s -C include install
  BUILD_BYPRODUCTS <INSTALL_DIR>/lib/liblcms2.a)

file(MAKE_DIRECTORY ${lcms_prefix}/include)
add_library(lcms2_windows_library STATIC IMPORTED)
set_target_properties(lcms2_windows_library PROPERTIES
  IMPORTED_LOCATION ${lcms_prefix}/lib/liblcms2.a
  INTERFACE_INCLUDE_DIRECTORIES ${lcms_prefix}/include)
add_dependencies(lcms2_windows_library lcms2_windows)
target_link_libraries(little_cms INTERFACE lcms2_windows_library)

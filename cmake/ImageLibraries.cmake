# image_libraries: libjpeg-turbo, libpng, libtiff and zlib, which read and write vastrel-tool's photos
# and pictures. On Linux the system's libraries; on Windows the same versions cross-compiled from
# Debian's source packages (DebianSource.cmake) into static libraries inside the build folder, each
# library alone (none of their programs, tests or documents), so that a file decodes to the same
# pixels on both. libjpeg-turbo keeps its SIMD code on both, built with nasm.
add_library(image_libraries INTERFACE)

if(NOT CMAKE_CROSSCOMPILING)
  vastrel_require_pkg_config(LIBJPEG libjpeg DEBIAN libjpeg62-turbo-dev)
  vastrel_require_pkg_config(LIBPNG libpng DEBIAN libpng-dev)
  vastrel_require_pkg_config(LIBTIFF libtiff-4 DEBIAN libtiff-dev)
  vastrel_require_pkg_config(ZLIB zlib DEBIAN zlib1g-dev)
  target_link_libraries(image_libraries INTERFACE PkgConfig::LIBJPEG PkgConfig::LIBPNG PkgConfig::LIBTIFF PkgConfig::ZLIB)
  return()
endif()

include(DebianSource)
include(ExternalProject)
vastrel_require_program(VASTREL_MAKE make DEBIAN make)
vastrel_require_program(VASTREL_NASM nasm DEBIAN nasm)
vastrel_debian_source(zlib_source zlib1g-dev zlib-*)
vastrel_debian_source(jpeg_source libjpeg62-turbo-dev libjpeg-turbo-*)
vastrel_debian_source(png_source libpng-dev libpng1.6-*)
vastrel_debian_source(tiff_source libtiff-dev tiff-*)

set(image_prefix ${CMAKE_BINARY_DIR}/image-libraries)
file(MAKE_DIRECTORY ${image_prefix}/include ${image_prefix}/lib)
# Each library's build is one job of the build that runs it.
set(image_cmake_build ${CMAKE_COMMAND} --build <BINARY_DIR> -j 1 --target)
set(image_cmake_arguments
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain-mingw64.cmake
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX=${image_prefix}
  -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER})

# zlib: its compression and decompression sources compiled here (Debian's source has no Windows
# makefile, and the gz* file functions are not used).
enable_language(C)
set(zlib_sources adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM zlib_sources REPLACE "(.+)" "${zlib_source}/\\1.c")
add_library(zlib_windows_library STATIC ${zlib_sources})
target_include_directories(zlib_windows_library SYSTEM PUBLIC ${zlib_source})

# libjpeg-turbo: the static library of the libjpeg interface, with SIMD.
ExternalProject_Add(jpeg_windows
  SOURCE_DIR ${jpeg_source}
  PREFIX ${image_prefix}/jpeg
  CMAKE_ARGS ${image_cmake_arguments} -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=${VASTREL_NASM}
  BUILD_COMMAND ${image_cmake_build} jpeg-static
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a ${image_prefix}/lib/
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
            <SOURCE_DIR>/jerror.h ${image_prefix}/include/
  BUILD_BYPRODUCTS ${image_prefix}/lib/libjpeg.a)

set(image_zlib -DZLIB_INCLUDE_DIR=${zlib_source} -DZLIB_LIBRARY=$<TARGET_FILE:zlib_windows_library>)

ExternalProject_Add(png_windows
  SOURCE_DIR ${png_source}
  PREFIX ${image_prefix}/png
  CMAKE_ARGS ${image_cmake_arguments} ${image_zlib} -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF
    -DPNG_TESTS=OFF
  BUILD_COMMAND ${image_cmake_build} png_static
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libpng16.a ${image_prefix}/lib/
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/pnglibconf.h <SOURCE_DIR>/png.h <SOURCE_DIR>/pngconf.h
            ${image_prefix}/include/
  BUILD_BYPRODUCTS ${image_prefix}/lib/libpng16.a
  DEPENDS zlib_windows_library)

# libtiff with deflate (zlib), JPEG and LZW; every other codec off.
set(tiff_codecs_off ccitt packbits thunder next logluv mdi pixarlog old-jpeg jpeg12 jbig lerc lzma zstd webp libdeflate)
list(TRANSFORM tiff_codecs_off REPLACE "(.+)" "-D\\1=OFF")
ExternalProject_Add(tiff_windows
  SOURCE_DIR ${tiff_source}
  PREFIX ${image_prefix}/tiff
  CMAKE_ARGS ${image_cmake_arguments} ${image_zlib}
    -DJPEG_INCLUDE_DIR=${image_prefix}/include -DJPEG_LIBRARY=${image_prefix}/lib/libjpeg.a
    -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dcxx=OFF
    -Dzlib=ON -Djpeg=ON -Dlzw=ON ${tiff_codecs_off}
  BUILD_COMMAND ${image_cmake_build} tiff
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libtiff/libtiff.a ${image_prefix}/lib/
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libtiff/tiffconf.h <SOURCE_DIR>/libtiff/tiff.h
            <SOURCE_DIR>/libtiff/tiffio.h <SOURCE_DIR>/libtiff/tiffvers.h ${image_prefix}/include/
  BUILD_BYPRODUCTS ${image_prefix}/lib/libtiff.a
  DEPENDS zlib_windows_library jpeg_windows)

# Linked in this order: each library before those it calls.
foreach(library IN ITEMS tiff png jpeg)
  add_library(${library}_windows_library STATIC IMPORTED)
  add_dependencies(${library}_windows_library ${library}_windows)
  target_link_libraries(image_libraries INTERFACE ${library}_windows_library)
endforeach()
set_target_properties(tiff_windows_library PROPERTIES IMPORTED_LOCATION ${image_prefix}/lib/libtiff.a)
set_target_properties(png_windows_library PROPERTIES IMPORTED_LOCATION ${image_prefix}/lib/libpng16.a)
set_target_properties(jpeg_windows_library PROPERTIES IMPORTED_LOCATION ${image_prefix}/lib/libjpeg.a)
target_link_libraries(image_libraries INTERFACE zlib_windows_library)
target_include_directories(image_libraries INTERFACE ${image_prefix}/include)

# GoogleTest compiled with the build's own compiler from the sources Debian ships in the package
# googletest: the prebuilt libgtest-dev is for the build machine only, so a cross build uses this.
# Its targets carry the names find_package(GTest) gives (GTest::gtest_main...), so the tests'
# CMake files read the same in every build.
set(VASTREL_GOOGLETEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${VASTREL_GOOGLETEST_SOURCE}/CMakeLists.txt)
  vastrel_missing("the GoogleTest sources" googletest)
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VASTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

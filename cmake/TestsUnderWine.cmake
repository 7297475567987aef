# Tests of the Windows build run under Wine (the toolchain's emulator, wine-run.sh), and so does
# the listing of each test program's tests right after it links.

# Making the Wine prefix takes half a minute, so it is a build step of its own, done before
# GoogleTest and so before any test program.
add_custom_command(
  OUTPUT ${VASTREL_WINE_PREFIX}/.made
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
  COMMENT "Making the Wine prefix the tests run in"
  VERBATIM)
add_custom_target(vastrel_wine_prefix DEPENDS ${VASTREL_WINE_PREFIX}/.made)
add_dependencies(gtest vastrel_wine_prefix)

# Wine whose server is not running takes some seconds to start its services, under load about as
# long as the five seconds GoogleTest allows a listing; every listing here is allowed a minute.
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 60)
endfunction()

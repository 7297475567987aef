# Fails if the program links in a library that only a later command needs: the shell (Help), its
# light-weight utilities and COM (the About window's logo) are looked up when first used, so that
# starting the program loads only what its first window needs.
# cmake -DOBJDUMP=<objdump> -DPROGRAM=<vastrel.exe> -P StartupImports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
message(STATUS "The program imports from: ${imports}")
foreach(library IN LISTS imports)
  string(TOLOWER "${library}" library)
  if(library MATCHES "^(shell32|shlwapi|ole32|oleaut32|windowscodecs)\\.dll$")
    message(FATAL_ERROR "The program loads ${library} at start; it is needed only on first use")
  endif()
endforeach()

# Builds the help (run with cmake -P by help/CMakeLists.txt): gathers the pages, the project files
# and the icon in STAGE_DIR, fills in the version, compiles Vastrel.chm there with CHMCMD and puts
# the compiled document and the pages in PROGRAM_DIR. chmcmd reports missing files only as warnings
# and keeps its exit status 0 for most of them, so any warning fails the build.
foreach(var CHMCMD SOURCE_DIR STAGE_DIR PROGRAM_DIR PAGES PROJECT_FILES ICON VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildHelp.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
foreach(file IN LISTS PAGES PROJECT_FILES)
  get_filename_component(folder ${STAGE_DIR}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(file MATCHES "\\.htm$")
    # Pages may name the program's version as @VERSION@; nothing else is replaced.
    configure_file(${SOURCE_DIR}/${file} ${STAGE_DIR}/${file} @ONLY)
  else()
    file(COPY_FILE ${SOURCE_DIR}/${file} ${STAGE_DIR}/${file})
  endif()
endforeach()
file(COPY_FILE ${ICON} ${STAGE_DIR}/images/vastrel-48.png)

execute_process(
  COMMAND ${CHMCMD} Vastrel.hhp
  WORKING_DIRECTORY ${STAGE_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "Warning|Error" OR NOT EXISTS ${STAGE_DIR}/Vastrel.chm)
  message(FATAL_ERROR "chmcmd failed (exit status ${status}):\n${output}")
endif()

file(COPY_FILE ${STAGE_DIR}/Vastrel.chm ${PROGRAM_DIR}/Vastrel.chm)
file(REMOVE_RECURSE ${PROGRAM_DIR}/help)
foreach(file IN LISTS PAGES)
  get_filename_component(folder ${PROGRAM_DIR}/help/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${STAGE_DIR}/${file} ${PROGRAM_DIR}/help/${file})
endforeach()
file(COPY_FILE ${ICON} ${PROGRAM_DIR}/help/images/vastrel-48.png)

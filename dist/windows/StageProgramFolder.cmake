# Stages the program folder as it is handed out (run with cmake -P by dist/windows/CMakeLists.txt):
# into STAGE, made afresh, the program PROGRAM without its symbol table (STRIP; it holds no debugging
# information, and the table is more than half of the file), the read-me README, and from the
# build's program folder BIN what the program reads beside itself: the measurement file, the
# samples, the compiled help and the help pages it opens where no viewer for compiled help answers.
foreach(var PROGRAM STRIP README BIN STAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StageProgramFolder.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
get_filename_component(program_name ${PROGRAM} NAME)
execute_process(COMMAND ${STRIP} -o ${STAGE}/${program_name} ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${README} ${BIN}/Vastrel.ini ${BIN}/Vastrel.chm ${BIN}/samples ${BIN}/help DESTINATION ${STAGE})

# Stages the program folder as it is handed out (run with cmake -P by dist/windows/CMakeLists.txt):
# into STAGE, made afresh, the programs PROGRAMS (the program, vastrel-tool and vastrel-screen) without their symbol
# tables (STRIP; they hold no debugging information, and the table is more than half of a file), the
# read-me README, and from the
# build's program folder BIN what the program reads beside itself: the measurement file, the
# samples, the compiled help and the help pages it opens where no viewer for compiled help answers.
foreach(var PROGRAMS STRIP README BIN STAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StageProgramFolder.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
foreach(program IN LISTS PROGRAMS)
  get_filename_component(program_name ${program} NAME)
  execute_process(COMMAND ${STRIP} -o ${STAGE}/${program_name} ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY ${README} ${BIN}/Vastrel.ini ${BIN}/Vastrel.chm ${BIN}/samples ${BIN}/help DESTINATION ${STAGE})

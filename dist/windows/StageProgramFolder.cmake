# Stages the program folder as it is handed out (run with cmake -P by dist/windows/CMakeLists.txt):
# into STAGE, made afresh, the program PROGRAM and the read-me README, and from the build's program
# folder BIN what the program reads beside itself: the measurement file, the samples, the compiled
# help and the help pages it opens where no viewer for compiled help answers.
foreach(var PROGRAM README BIN STAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StageProgramFolder.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${PROGRAM} ${README} ${BIN}/Vastrel.ini ${BIN}/Vastrel.chm ${BIN}/samples ${BIN}/help
     DESTINATION ${STAGE})

# vastrel-screen asked for its help or its version, or given a wrong argument: the text on the
# stream it belongs to, the exit status, and no window.
#   cmake -DPROGRAM=<vastrel-screen> [-DRUNNER=<emulator>] -DCASE=<case> -P ProgramTextTest.cmake
cmake_minimum_required(VERSION 3.25)

# case: arguments (comma between) | exit status | standard output | standard error (regular expressions)
set(help "--help|0|^Usage: vastrel-screen \\[options\\]\n.*--first <N>.*--interval <SECONDS>|^$")
set(version "--version|0|^vastrel-screen [0-9]+\\.[0-9]+\\.[0-9]+\n$|^$")
set(bad-first "--first,0|2|^$|^vastrel-screen: --first: '0' is no frame; the frames are 1 to 96\nTry 'vastrel-screen --help'.\n$")
set(bad-interval "--interval,-2|2|^$|^vastrel-screen: --interval: '-2' is no number of seconds above 0")
set(stray-argument "frames|2|^$|^vastrel-screen: takes no arguments, found 'frames'\n")

string(REPLACE "|" ";" fields "${${CASE}}")
list(GET fields 0 arguments)
list(GET fields 1 status)
list(GET fields 2 out_pattern)
list(GET fields 3 err_pattern)
string(REPLACE "," ";" arguments "${arguments}")
execute_process(COMMAND ${RUNNER} ${PROGRAM} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 60)
if(NOT result STREQUAL status)
  message(FATAL_ERROR "vastrel-screen ${arguments}: exit status ${result}, not ${status}\n${out}${err}")
endif()
if(NOT out MATCHES "${out_pattern}")
  message(FATAL_ERROR "vastrel-screen ${arguments}: standard output does not match ${out_pattern}:\n${out}")
endif()
if(NOT err MATCHES "${err_pattern}")
  message(FATAL_ERROR "vastrel-screen ${arguments}: standard error does not match ${err_pattern}:\n${err}")
endif()

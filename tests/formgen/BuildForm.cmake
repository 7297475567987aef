# Makes the form's code from FORM with the generator and compiles it against HEADER's class, both
# paths under the source tree SOURCE:
#   cmake -DPYTHON=... -DFORMGEN=... -DCXX=... -DSOURCE=... -DFORM=... -DHEADER=... -DWORK=... -P BuildForm.cmake
# Fails when the generator refuses the description or the header, or the code does not compile,
# with their messages.
get_filename_component(name ${FORM} NAME_WE)
set(code ${WORK}/${name}.form.cpp)
execute_process(COMMAND ${PYTHON} ${FORMGEN} ${SOURCE} ${FORM} ${HEADER} ${code} RESULT_VARIABLE generated ERROR_VARIABLE message)
if(NOT generated EQUAL 0)
  # Printed as it is: CMake wraps an error's text, which would split the words callers look for.
  message(NOTICE "the generator refused ${FORM}: ${message}")
  message(FATAL_ERROR "refused")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE} ${code} RESULT_VARIABLE compiled ERROR_VARIABLE message)
if(NOT compiled EQUAL 0)
  message(NOTICE "the form's code does not compile: ${message}")
  message(FATAL_ERROR "does not compile")
endif()

# Runs vastrel-tool as a user does and compares what it writes, byte for byte, with the golden files
# in tests/data/tool/golden. The Linux and the Windows build compare against the same files, so each
# alone shows that the same input gives the same bytes on every system.
#   cmake -DTOOL=<vastrel-tool> [-DRUNNER=<emulator>] -DCASE=<case> -DSOURCE=<source folder>
#         -DWORK=<scratch folder> -P GoldenOutputTest.cmake
# Every file name the tool is given is relative to WORK, so that what it prints holds no folder of
# this machine. When the output changes on purpose, the golden file is what the Linux build's tool
# left in WORK (build/tests/tool/golden/<case>/).
cmake_minimum_required(VERSION 3.25)

set(golden ${SOURCE}/tests/data/tool/golden)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# tool(<exit status> <file in WORK for standard output> <argument>...)
function(tool status output)
  execute_process(COMMAND ${RUNNER} ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK}
                  OUTPUT_FILE ${WORK}/${output} ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result STREQUAL status)
    message(FATAL_ERROR "vastrel-tool ${ARGN}: exit status ${result}, not ${status}\n${errors}")
  endif()
endfunction()

# same(<file in WORK> <golden file>)
function(same actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${actual} ${golden}/${expected} RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${WORK}/${actual} is not the same as ${golden}/${expected}")
  endif()
endfunction()

if(CASE STREQUAL "target")
  tool(0 target.ti1 target)
  same(target.ti1 target.ti1)

elseif(CASE STREQUAL "fill")
  file(COPY ${golden}/straight-on.csv ${golden}/at-40-degrees.csv DESTINATION ${WORK})
  # Readings at two angles of eight: the other six are reported as missing.
  tool(1 filled.ini fill --reading 0=straight-on.csv --reading 40=at-40-degrees.csv)
  same(filled.ini filled.ini)

elseif(CASE STREQUAL "check")
  file(COPY ${golden}/agreed-problems.ini DESTINATION ${WORK})
  tool(1 check.txt check agreed-problems.ini)
  same(check.txt check.txt)
  tool(2 unreadable.txt check "no such file.ini")

elseif(CASE STREQUAL "report-csv")
  file(COPY ${SOURCE}/data/Vastrel.ini DESTINATION ${WORK})
  tool(0 report.csv report --csv Vastrel.ini)
  same(report.csv report.csv)

elseif(CASE STREQUAL "summary-csv")
  file(COPY ${SOURCE}/data/samples/ips.ini ${SOURCE}/data/samples/va.ini DESTINATION ${WORK})
  tool(0 samples-summary.csv report ips.ini va.ini --summary --csv)
  same(samples-summary.csv samples-summary.csv)

elseif(CASE STREQUAL "every-20-degrees")
  # A display measured every 20 degrees: the verdicts rest on those angles and pass over the others.
  file(COPY ${SOURCE}/tests/data/tool/every_20_degrees.ini DESTINATION ${WORK})
  tool(0 every-20-degrees-summary.txt report every_20_degrees.ini --summary)
  same(every-20-degrees-summary.txt every-20-degrees-summary.txt)
  tool(0 every-20-degrees-summary.csv report every_20_degrees.ini --summary --csv)
  same(every-20-degrees-summary.csv every-20-degrees-summary.csv)

elseif(CASE STREQUAL "non-ascii-names")
  # Names no single-byte code page holds, in the readings, the measurement file, the display's name,
  # the picture and the folder around them.
  set(folder "Messungen äöü")
  file(MAKE_DIRECTORY "${WORK}/${folder}")
  file(COPY_FILE ${golden}/straight-on.csv "${WORK}/${folder}/gerade ß.csv")
  file(COPY_FILE ${golden}/at-40-degrees.csv "${WORK}/${folder}/40° Ωmega.csv")
  tool(1 fill.txt fill --reading "0=${folder}/gerade ß.csv" --reading "40=${folder}/40° Ωmega.csv" -o "${folder}/Ωmega.ini"
       --display "Bildschirm Ω" --note "gemessen über Nacht")
  same("${folder}/Ωmega.ini" non-ascii.ini)
  tool(1 check.txt check "${folder}/Ωmega.ini")
  same(check.txt non-ascii-check.txt)
  # Six angles have no readings: the report passes over them, and what was measured is complete.
  tool(0 report.csv report --csv --png "${folder}/Bild ö.png" "${folder}/Ωmega.ini")
  file(READ "${WORK}/${folder}/Bild ö.png" signature LIMIT 4 HEX)
  if(NOT signature STREQUAL "89504e47")
    message(FATAL_ERROR "${folder}/Bild ö.png is no PNG file")
  endif()
  # The tool in such a folder finds the measurement file beside itself.
  set(programs "${WORK}/Prögramm Ω")
  file(COPY ${TOOL} ${SOURCE}/data/Vastrel.ini DESTINATION "${programs}")
  get_filename_component(tool_name ${TOOL} NAME)
  execute_process(COMMAND ${RUNNER} "${programs}/${tool_name}" check WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result STREQUAL "0" OR NOT listing MATCHES "^Measurement file: [^\n]*Prögramm Ω[/\\]Vastrel\\.ini\n")
    message(FATAL_ERROR "vastrel-tool check in ${programs}: exit status ${result}\n${listing}")
  endif()

elseif(CASE STREQUAL "argyll-round-trip")
  # ArgyllCMS's fakeread measures the tool's target on a simulated sRGB display, straight on and
  # with a power on each channel at the other angles (those of ArgyllRoundTripTest.cpp), here on
  # the building machine whichever system the tool is built for.
  find_program(fakeread fakeread)
  set(profile /usr/share/color/argyll/ref/sRGB.icm)
  if(NOT fakeread OR NOT EXISTS ${profile})
    message("Skipped: ArgyllCMS (argyll, argyll-ref) is not installed")
    return()
  endif()
  set(powers "1 1 1" "1.03 0.98 1.05" "1.07 0.96 1.1" "1.12 0.93 1.17" "1.18 0.9 1.25" "1.25 0.86 1.33" "1.33 0.82 1.42"
             "1.42 0.78 1.5")
  tool(0 target.txt target target.ti1)
  set(readings)
  foreach(angle RANGE 0 7)
    math(EXPR degrees "${angle} * 10")
    list(GET powers ${angle} power)
    separate_arguments(power)
    list(GET power 0 red)
    list(GET power 1 green)
    list(GET power 2 blue)
    file(COPY_FILE ${WORK}/target.ti1 ${WORK}/angle${degrees}.ti1)
    execute_process(COMMAND ${fakeread} -0 ${red} -1 ${green} -2 ${blue} ${profile} angle${degrees} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(result)
      message(FATAL_ERROR "fakeread at ${degrees} degrees: ${result}")
    endif()
    list(APPEND readings --reading ${degrees}=angle${degrees}.ti3)
  endforeach()
  tool(0 fill.txt fill ${readings} -o Vastrel.ini)
  same(Vastrel.ini argyll-filled.ini)
  tool(0 check.txt check Vastrel.ini)

else()
  message(FATAL_ERROR "No case ${CASE}")
endif()

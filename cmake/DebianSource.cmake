# The Windows build cross-compiles the libraries vastrel-tool links from Debian's own source of the
# version installed here (scripts/fetch-debian-source.sh), so both builds run the same library code.

# vastrel_debian_source(<variable> <installed package> <unpacked folder glob>): fetches the source
# once per build folder and sets <variable> to the unpacked folder. The package must be installed:
# its version is the one fetched.
function(vastrel_debian_source variable package pattern)
  vastrel_require_program(VASTREL_DPKG_SOURCE dpkg-source DEBIAN dpkg-dev)
  find_program(VASTREL_DPKG_QUERY dpkg-query)
  execute_process(COMMAND ${VASTREL_DPKG_QUERY} -W -f=\${Status} ${package} OUTPUT_VARIABLE status ERROR_QUIET)
  if(NOT status MATCHES "install ok installed")
    vastrel_missing("${package}, whose version the Windows build takes" ${package})
  endif()

  set(folder ${CMAKE_BINARY_DIR}/debian-source/${package})
  file(GLOB source LIST_DIRECTORIES true ${folder}/${pattern})
  if(NOT source)
    message(STATUS "Fetching Debian's source of ${package}")
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-debian-source.sh ${folder} ${package}
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB source LIST_DIRECTORIES true ${folder}/${pattern})
  endif()
  set(${variable} ${source} PARENT_SCOPE)
endfunction()

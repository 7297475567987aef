# Lists the staged program folder STAGE for the installer (run with cmake -P): INSTALL_LIST gets a
# line per folder and file in an order that makes each folder before what it holds, UNINSTALL_LIST
# one per file and folder in an order that empties each folder before removing it. Each line is a
# macro of vastrel.nsi with the path inside the folder; measurement files (*.ini) have macros of
# their own, since they are the user's to change.
foreach(var STAGE INSTALL_LIST UNINSTALL_LIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ListInstallerFiles.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB_RECURSE entries RELATIVE ${STAGE} LIST_DIRECTORIES true ${STAGE}/*)
list(SORT entries)
set(folders)
set(files)
foreach(entry IN LISTS entries)
  string(REPLACE "/" "\\" path "${entry}")
  if(IS_DIRECTORY ${STAGE}/${entry})
    list(APPEND folders "${path}")
  else()
    list(APPEND files "${path}")
  endif()
endforeach()

# Sorted, a folder comes before the folders inside it; reversed, after them.
set(install "")
set(uninstall "")
foreach(folder IN LISTS folders)
  string(APPEND install "!insertmacro InstallFolder \"${folder}\"\n")
endforeach()
foreach(file IN LISTS files)
  if(file MATCHES "\\.ini$")
    string(APPEND install "!insertmacro InstallMeasurementFile \"${file}\"\n")
    string(APPEND uninstall "!insertmacro RemoveMeasurementFile \"${file}\"\n")
  else()
    string(APPEND install "!insertmacro InstallFile \"${file}\"\n")
    string(APPEND uninstall "!insertmacro RemoveFile \"${file}\"\n")
  endif()
endforeach()
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(APPEND uninstall "!insertmacro RemoveFolder \"${folder}\"\n")
endforeach()

file(WRITE ${INSTALL_LIST} "${install}")
file(WRITE ${UNINSTALL_LIST} "${uninstall}")

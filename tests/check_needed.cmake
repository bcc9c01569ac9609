# cmake -DLIB=<libNLP_DA.so> -DREADELF=<readelf> -P check_needed.cmake
# Fails unless the library's dynamic section names libUtils.so as NEEDED.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: runs only as a script
endif()
cmake_minimum_required(VERSION 3.25)

if(NOT LIB OR NOT EXISTS "${LIB}")
  message(FATAL_ERROR "no library to check: '${LIB}'")
endif()
if(NOT READELF)
  set(READELF readelf)
endif()

execute_process(COMMAND ${READELF} -d "${LIB}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} failed (${status}): ${errors}")
endif()

if(NOT listing MATCHES "\\(NEEDED\\)[^\n]*\\[libUtils\\.so(\\.[0-9]+)*\\]")
  message(FATAL_ERROR "libUtils.so is not NEEDED by ${LIB}:\n${listing}")
endif()
message(STATUS "libUtils.so is NEEDED")

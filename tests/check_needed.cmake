# SPDX-License-Identifier: Apache-2.0
# cmake -DLIB=<libNLP_DA.so> -DREADELF=<readelf> -P check_needed.cmake
# Fails unless the library's dynamic section names libUtils.so as NEEDED.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: runs only as a script
endif()
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/abi_listing.cmake)
abi_listing(listing ${READELF} -d)

if(NOT listing MATCHES "\\(NEEDED\\)[^\n]*\\[libUtils\\.so(\\.[0-9]+)*\\]")
  message(FATAL_ERROR "libUtils.so is not NEEDED by ${LIB}:\n${listing}")
endif()
message(STATUS "libUtils.so is NEEDED")

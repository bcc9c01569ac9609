# SPDX-License-Identifier: Apache-2.0
# cmake -DLIB=<libNLP_DA.so> -DNM=<nm> -DHEADER=<nuv_utils.h> -P check_imports.cmake
# Fails unless every symbol the library leaves undefined is a call declared
# in the utility library's public header, one of the memory functions every
# C library has, or a weak reference of the C runtime's start files (which
# the loader leaves null when nothing defines it).
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: runs only as a script
endif()
cmake_minimum_required(VERSION 3.25)

set(memory_functions memset memcpy memmove memcmp)
set(runtime_weak_references __cxa_finalize __gmon_start__ _ITM_deregisterTMCloneTable _ITM_registerTMCloneTable)

if(NOT HEADER OR NOT EXISTS "${HEADER}")
  message(FATAL_ERROR "no header to check against: '${HEADER}'")
endif()
file(READ "${HEADER}" header_text)
# Each declaration starts a line: NUV_API <return type> <name>(
string(REGEX MATCHALL "\nNUV_API[^;(#]*[ *]([A-Za-z_][A-Za-z_0-9]*)[ \t]*\\(" declarations "${header_text}")
set(declared)
foreach(declaration IN LISTS declarations)
  string(REGEX REPLACE ".*[ *]([A-Za-z_][A-Za-z_0-9]*)[ \t]*\\($" "\\1" name "${declaration}")
  list(APPEND declared "${name}")
endforeach()
list(LENGTH declared declared_count)
if(declared_count EQUAL 0)
  message(FATAL_ERROR "no NUV_API declaration found in ${HEADER}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/abi_listing.cmake)
abi_listing(listing ${NM} -D --undefined-only)

# Each line: [address] type name[@version]
set(imported)
set(undeclared)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]*[ \t]+([A-Za-z])[ \t]+([^ \t@]+)")
    continue()
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  list(APPEND imported "${name}")
  if(name IN_LIST declared OR name IN_LIST memory_functions)
    continue()
  endif()
  if(kind STREQUAL "w" AND name IN_LIST runtime_weak_references)
    continue()
  endif()
  list(APPEND undeclared "${name}")
endforeach()

if(undeclared)
  list(JOIN undeclared " " shown)
  message(FATAL_ERROR "imports outside ${HEADER} and the memory functions: ${shown}")
endif()
set(from_c_library ${imported})
list(REMOVE_ITEM from_c_library ${declared} ${runtime_weak_references})
if(NOT from_c_library)
  set(from_c_library "nothing")
endif()
list(LENGTH imported imported_count)
message(STATUS "imports: ${imported_count} symbols, all declared in nuv_utils.h (${declared_count} declarations)"
               " or allowed; from the C library: ${from_c_library}")

# SPDX-License-Identifier: Apache-2.0
# cmake -DLIB=<libNLP_DA.so> -DREADELF=<readelf> [-DPAGE_SIZE=<bytes>] -P check_loadable.cmake
# Fails unless a device's loader can map the library as it is: no text
# relocations (DT_TEXTREL, or TEXTREL among the flags), both symbol hash
# tables (DT_HASH for older loaders, DT_GNU_HASH), and, when PAGE_SIZE is
# given, every LOAD segment aligned to at least that many bytes.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: runs only as a script
endif()
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/abi_listing.cmake)
abi_listing(dynamic ${READELF} -d -W)
abi_listing(segments ${READELF} -l -W)

set(problems)
if(dynamic MATCHES "\\(TEXTREL\\)" OR dynamic MATCHES "\\(FLAGS\\)[^\n]*TEXTREL")
  list(APPEND problems "text relocations")
endif()
if(NOT dynamic MATCHES "\\(HASH\\)")
  list(APPEND problems "no DT_HASH")
endif()
if(NOT dynamic MATCHES "\\(GNU_HASH\\)")
  list(APPEND problems "no DT_GNU_HASH")
endif()

# LOAD lines: Type Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align
string(REGEX MATCHALL "\n[ \t]*LOAD[^\n]*" loads "${segments}")
set(alignments)
foreach(load IN LISTS loads)
  string(REGEX MATCH "0x[0-9a-fA-F]+[ \t]*$" align "${load}")
  string(STRIP "${align}" align)
  math(EXPR align_bytes "${align}")
  list(APPEND alignments ${align_bytes})
  if(PAGE_SIZE AND align_bytes LESS PAGE_SIZE)
    list(APPEND problems "a LOAD segment aligned to ${align_bytes} bytes, under ${PAGE_SIZE}")
  endif()
endforeach()
if(NOT alignments)
  list(APPEND problems "no LOAD segment")
endif()

if(problems)
  list(JOIN problems "; " shown)
  message(FATAL_ERROR "${LIB} cannot be loaded as it should: ${shown}")
endif()
list(JOIN alignments " " shown_alignments)
message(STATUS "loadable: no TEXTREL, DT_HASH and DT_GNU_HASH, LOAD segments aligned to ${shown_alignments} bytes")

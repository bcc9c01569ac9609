# SPDX-License-Identifier: Apache-2.0
# cmake -DLIB=<libNLP_DA.so> -DNM=<nm> -P check_exports.cmake
# Fails unless the library's defined dynamic symbols, linker-made ones aside,
# are exactly the module's seven entry points.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: runs only as a script
endif()
cmake_minimum_required(VERSION 3.25)

set(expected LangCreate DA_GetLegalLen DA_GetToken DA_Token2Word DA_Word2Phrase DA_Word2Phone
             DA_createConverter)
set(linker_made _init _fini __bss_start __bss_start__ _bss_end__ __bss_end__ _edata _end __end__)

include(${CMAKE_CURRENT_LIST_DIR}/abi_listing.cmake)
abi_listing(listing ${NM} -D --defined-only)

# Each line: [address] type name[@version]
set(found)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]*[ \t]+[A-Za-z][ \t]+([^ \t@]+)")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name IN_LIST linker_made)
      list(APPEND found "${name}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES found)

set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})

if(missing OR extra)
  message(FATAL_ERROR "exported symbols differ\n  missing: ${missing}\n  unexpected: ${extra}")
endif()
message(STATUS "exports: ${found}")

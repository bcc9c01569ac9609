# SPDX-License-Identifier: Apache-2.0
# Included by the check_*.cmake scripts: runs a tool over the library the
# script is given in LIB and hands back what the tool printed. NM and
# READELF name the tools (the host's nm and readelf when not given).
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return() # picked up by the test folder's glob of *.cmake: used only by the check scripts
endif()

if(NOT NM)
  set(NM nm)
endif()
if(NOT READELF)
  set(READELF readelf)
endif()

# abi_listing(<out> <tool> <args>...): sets <out> to the output of
# `<tool> <args>... ${LIB}`; a missing library or a failing tool fails the check.
function(abi_listing out tool)
  if(NOT LIB OR NOT EXISTS "${LIB}")
    message(FATAL_ERROR "no library to check: '${LIB}'")
  endif()
  execute_process(COMMAND ${tool} ${ARGN} "${LIB}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool} failed (${status}): ${errors}")
  endif()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

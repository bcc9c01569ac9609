# SPDX-License-Identifier: Apache-2.0
# cmake -DHEADER=<nlp_da.h> -DVERSION=<project version> -P lang_version.cmake
# Fails unless the version macros of the installed header are the project's.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME lang_header_version
    COMMAND ${CMAKE_COMMAND} -DHEADER=${PROJECT_SOURCE_DIR}/src/lang/nlp_da.h -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()
cmake_minimum_required(VERSION 3.25)

file(READ "${HEADER}" header)
foreach(part MAJOR MINOR PATCH)
  if(NOT header MATCHES "#define NLP_DA_VERSION_${part} ([0-9]+)")
    message(FATAL_ERROR "${HEADER} defines no NLP_DA_VERSION_${part}")
  endif()
  list(APPEND parts ${CMAKE_MATCH_1})
endforeach()
list(JOIN parts "." from_parts)
if(NOT header MATCHES "#define NLP_DA_VERSION \"([^\"]*)\"")
  message(FATAL_ERROR "${HEADER} defines no NLP_DA_VERSION string")
endif()
set(string_version "${CMAKE_MATCH_1}")
if(NOT from_parts STREQUAL VERSION OR NOT string_version STREQUAL VERSION)
  message(FATAL_ERROR "nlp_da.h says ${from_parts} and \"${string_version}\", the project ${VERSION}")
endif()
message(STATUS "nlp_da.h carries version ${VERSION}")

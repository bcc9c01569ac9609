# SPDX-License-Identifier: Apache-2.0
# Checks on the built module: the dynamic symbols it defines are exactly its
# seven entry points, every symbol it imports is declared in the utility
# library's public header (or is a memory function of the C library), and it
# records its dependency on the utility library.
find_program(NLPDA_NM NAMES ${CMAKE_NM} nm)
find_program(NLPDA_READELF NAMES ${CMAKE_READELF} readelf)

if(NLPDA_NM)
  add_test(NAME abi_exports
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:NLP_DA> -DNM=${NLPDA_NM}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake)
endif()

# The sanitizer builds import their runtimes' hooks as well: the imports are
# checked on the builds without sanitizers, natively and for each ARM target.
if(NLPDA_NM AND NOT NLPDA_SANITIZE AND NOT NLPDA_TSAN)
  add_test(NAME abi_imports
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:NLP_DA> -DNM=${NLPDA_NM}
            -DHEADER=${PROJECT_SOURCE_DIR}/utils/include/nuv_utils.h
            -P ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
endif()

if(NLPDA_READELF)
  add_test(NAME abi_needed_utils
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:NLP_DA> -DREADELF=${NLPDA_READELF}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_needed.cmake)
endif()

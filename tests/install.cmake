# SPDX-License-Identifier: Apache-2.0
# The install tree serves an integrator: pkg-config and find_package both find
# the two libraries and their headers, and a C11 program built against them runs.
if(NOT CMAKE_CROSSCOMPILING AND NOT NLPDA_SANITIZE AND NOT NLPDA_TSAN)
  find_program(NLPDA_PKG_CONFIG pkg-config)
  if(NLPDA_PKG_CONFIG)
    add_test(NAME install_consumer
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/install-check
              -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/data/install -DCC=${CMAKE_C_COMPILER}
              -DVERSION=${PROJECT_VERSION} -DWITH_LIBRARY=$<TARGET_EXISTS:libnlpda>
              -P ${CMAKE_CURRENT_SOURCE_DIR}/data/install/check_install.cmake)
  endif()
endif()

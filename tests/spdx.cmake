# SPDX-License-Identifier: Apache-2.0
# scripts/spdx.py, which sets and checks the SPDX line of every source file,
# tried on a checkout of its own (scripts/spdx_test.py). A script of the
# build machine: not run again for a cross build, whose tests run under an
# emulator.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Python3 COMPONENTS Interpreter)
  find_program(NLPDA_GIT git)
  if(Python3_Interpreter_FOUND AND NLPDA_GIT)
    add_test(NAME spdx_script COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/spdx_test.py)
  endif()
endif()

# SPDX-License-Identifier: Apache-2.0
# Warnings are errors everywhere in our own code.
set(NLPDA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12 reports std::string concatenations inlined at -O3 as overlapping
# copies (GCC bug 105329); the warning is wrong there, so it is no error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  list(APPEND NLPDA_WARNINGS -Wno-restrict)
endif()
# The module and the utility library run inside someone else's process: no
# exceptions, no RTTI, nothing exported that we did not name.
set(NLPDA_LIBRARY_FLAGS -fno-exceptions -fno-rtti -fvisibility=hidden -fvisibility-inlines-hidden)

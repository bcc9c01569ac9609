# SPDX-License-Identifier: Apache-2.0
# Cross build with one of Debian's cross compilers; the tests run under
# qemu-user. The including file sets NLPDA_CROSS_TRIPLE, NLPDA_CROSS_PROCESSOR,
# NLPDA_CROSS_QEMU and NLPDA_CROSS_PAGE_SIZE (the largest page size of the
# devices the build is for).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NLPDA_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${NLPDA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${NLPDA_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${NLPDA_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NLPDA_CROSS_QEMU};-L;/usr/${NLPDA_CROSS_TRIPLE})
# No host-only tools or their libraries for the target: the libraries and unit tests only.
set(NLPDA_BUILD_TOOLS OFF CACHE BOOL "" FORCE)
set(NLPDA_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(NLPDA_GTEST_FROM_SOURCE ON CACHE BOOL "" FORCE)
# Libraries as a device loads them: both symbol hash tables (older loaders
# read only DT_HASH, newer ones prefer DT_GNU_HASH), and LOAD segments aligned
# for the device's largest page size.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--hash-style=both -Wl,-z,max-page-size=${NLPDA_CROSS_PAGE_SIZE}")

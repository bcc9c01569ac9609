# SPDX-License-Identifier: Apache-2.0
# Cross build for arm-linux-gnueabihf; the tests run under qemu-arm.
set(NLPDA_CROSS_TRIPLE arm-linux-gnueabihf)
set(NLPDA_CROSS_PROCESSOR arm)
set(NLPDA_CROSS_PAGE_SIZE 4096)
set(NLPDA_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

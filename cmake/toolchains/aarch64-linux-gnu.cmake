# SPDX-License-Identifier: Apache-2.0
# Cross build for aarch64-linux-gnu; the tests run under qemu-aarch64.
set(NLPDA_CROSS_TRIPLE aarch64-linux-gnu)
set(NLPDA_CROSS_PROCESSOR aarch64)
# aarch64 devices may run 16 KB pages.
set(NLPDA_CROSS_PAGE_SIZE 16384)
set(NLPDA_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

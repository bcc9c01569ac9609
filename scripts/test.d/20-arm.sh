# SPDX-License-Identifier: Apache-2.0
# Cross-builds the libraries and the unit tests for aarch64 and 32-bit ARM
# and runs them under qemu-user (cmake/toolchains/*.cmake: GoogleTest is
# built from /usr/src/googletest, the reference host and the benchmarks are
# left out, and so are the tests that need them). The record layout checks
# in lang.h are compile-time, so building for each target proves them there.
#
# Then checks that each build of libNLP_DA.so loads on a device with only
# the device's own utility library: it imports nothing but the calls
# nuv_utils.h declares and the C library's memset, memcpy, memmove and
# memcmp (tests/check_imports.cmake), carries no text relocations, has both
# hash tables, and aligns its LOAD segments for the target's largest page
# (16 KB on aarch64, 4 KB on 32-bit ARM; tests/check_loadable.cmake). Each
# check passed counts one, each failed one.
for triple in aarch64-linux-gnu arm-linux-gnueabihf; do
  arm_missing=()
  for tool in "$triple-gcc" "$triple-g++" "$triple-nm" "$triple-readelf" "qemu-${triple%%-*}"; do
    command -v "$tool" >/dev/null || arm_missing+=("$tool")
  done
  [ -d /usr/src/googletest ] || arm_missing+=(/usr/src/googletest)
  if [ ${#arm_missing[@]} -gt 0 ]; then
    echo "=== ARM $triple under qemu: cannot run, missing ${arm_missing[*]} ==="
    failed=$((failed + 1))
    continue
  fi
  stage "ARM $triple under qemu" "build-$triple" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triple.cmake" -DCMAKE_BUILD_TYPE=Release
  echo "=== ARM $triple: libNLP_DA.so on a device ==="
  arm_lib="$root/build-$triple/src/libNLP_DA.so"
  arm_page="$(sed -nE 's/^set\(NLPDA_CROSS_PAGE_SIZE ([0-9]+)\)/\1/p' "$root/cmake/toolchains/$triple.cmake")"
  for arm_check in "check_imports -DNM=$triple-nm -DHEADER=$root/utils/include/nuv_utils.h" \
                   "check_loadable -DREADELF=$triple-readelf -DPAGE_SIZE=$arm_page"; do
    # shellcheck disable=SC2086
    if cmake -DLIB="$arm_lib" ${arm_check#* } -P "$root/tests/${arm_check%% *}.cmake"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
    fi
  done
done
unset triple arm_missing tool arm_lib arm_page arm_check

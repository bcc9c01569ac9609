# Cross-builds the libraries and the unit tests for aarch64 and 32-bit ARM
# and runs them under qemu-user (cmake/toolchains/*.cmake: GoogleTest is
# built from /usr/src/googletest, the reference host and the benchmarks are
# left out, and so are the tests that need them). The record layout checks
# in lang.h are compile-time, so building for each target proves them there.
for triple in aarch64-linux-gnu arm-linux-gnueabihf; do
  arm_missing=()
  for tool in "$triple-gcc" "$triple-g++" "qemu-${triple%%-*}"; do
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
done
unset triple arm_missing tool

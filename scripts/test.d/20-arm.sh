# Cross-builds the libraries and unit tests for aarch64 and 32-bit ARM and
# runs them under qemu-user.
for triple in aarch64-linux-gnu arm-linux-gnueabihf; do
  stage "ARM $triple under qemu" "build-$triple" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triple.cmake" -DCMAKE_BUILD_TYPE=Release
done

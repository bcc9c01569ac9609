# SPDX-License-Identifier: Apache-2.0
# ThreadSanitizer: the unit tests, the threads test among them, with the
# module and the utility library instrumented. The reference host is left
# out (its third-party libraries are not instrumented).
#
# ThreadSanitizer cannot map its shadow memory when the kernel randomises
# mmap addresses with more than 28 bits (newer distribution kernels); the
# build (which runs the test programs to list their tests) and the tests
# then run with address randomisation off for this stage only.
tsan_wrap=()
if [ "$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 0)" -gt 28 ] && command -v setarch >/dev/null; then
  tsan_wrap=(setarch "$(uname -m)" -R)
fi
if [ ${#tsan_wrap[@]} -gt 0 ]; then
  cmake() { "${tsan_wrap[@]}" "$(type -P cmake)" "$@"; }
  ctest() { "${tsan_wrap[@]}" "$(type -P ctest)" "$@"; }
fi
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 stage "ThreadSanitizer" build-tsan \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNLPDA_TSAN=ON -DNLPDA_BUILD_TOOLS=OFF -DNLPDA_BUILD_BENCH=OFF
unset -f cmake ctest
unset tsan_wrap

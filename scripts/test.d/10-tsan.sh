# ThreadSanitizer: the unit tests, the threads test among them.
TSAN_OPTIONS=halt_on_error=1 stage "ThreadSanitizer" build-tsan \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNLPDA_TSAN=ON -DNLPDA_BUILD_TOOLS=OFF -DNLPDA_BUILD_BENCH=OFF

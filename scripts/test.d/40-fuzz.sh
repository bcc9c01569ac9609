# SPDX-License-Identifier: Apache-2.0
# libFuzzer under AddressSanitizer + UndefinedBehaviorSanitizer: every fuzz
# target of fuzz/ for NLPDA_FUZZ_SECONDS seconds (60 by default), on a copy
# of its seed corpus and regression inputs in build-fuzz/run/<target>/, so
# nothing new is written into the repository. A target that runs out its
# time without a finding is one pass; each finding (crash, leak, timeout,
# out of memory, or a target that does not build or start) is one failure.
# The findings' inputs stay in build-fuzz/run/<target>/artifacts/.
fuzz_seconds="${NLPDA_FUZZ_SECONDS:-60}"
fuzz_build="$root/build-fuzz"
fuzz_run="$fuzz_build/run"
echo "=== libFuzzer, ${fuzz_seconds}s per target ==="

# Runs one target in the background: fuzz_start TARGET MAX_LEN
fuzz_start() {
  local target="$1" max_len="$2" work="$fuzz_run/$1"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/regressions" "$work/artifacts"
  cp -R "$root/fuzz/corpus/$target/." "$work/corpus/" 2>/dev/null || true
  cp -R "$root/fuzz/regressions/$target/." "$work/regressions/" 2>/dev/null || true
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzz_build/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 \
    -max_len="$max_len" -timeout=60 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$work/regressions" >"$work/log" 2>&1 &
  fuzz_pids+=("$!")
}

# Counts and reports one finished target: fuzz_finish TARGET PID
fuzz_finish() {
  local target="$1" work="$fuzz_run/$1" rc=0 runs findings
  wait "$2" || rc=$?
  runs="$(grep -oE 'Done [0-9]+ runs' "$work/log" | tail -n 1 | grep -oE '[0-9]+' || true)"
  findings="$(find "$work/artifacts" -type f | wc -l)"
  if [ "$rc" -eq 0 ] && [ "$findings" -eq 0 ]; then
    echo "fuzz_$target: ${runs:-0} runs, no finding"
    passed=$((passed + 1))
    return
  fi
  [ "$findings" -gt 0 ] || findings=1
  echo "fuzz_$target: FINDING after ${runs:-?} runs (exit code $rc); inputs in $work/artifacts/"
  echo "  minimise with: $fuzz_build/fuzz/fuzz_$target -minimize_crash=1 -runs=100000 <input>"
  grep -E -A 40 'ERROR: |runtime error|check failed' "$work/log" | head -n 60 | sed 's/^/  /' || true
  failed=$((failed + findings))
}

fuzz_targets=()
if ! command -v clang++ >/dev/null; then
  echo "libFuzzer: cannot run, clang++ is missing"
  failed=$((failed + 1))
elif ! CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DNLPDA_BUILD_FUZZ=ON -DNLPDA_SANITIZE=ON \
    -DNLPDA_BUILD_TESTS=OFF -DNLPDA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; then
  echo "libFuzzer: cannot configure $fuzz_build"
  failed=$((failed + 1))
else
  while read -r fuzz_target fuzz_max_len; do
    [ -n "$fuzz_target" ] || continue
    if cmake --build "$fuzz_build" -j "$jobs" --target "fuzz_$fuzz_target"; then
      fuzz_targets+=("$fuzz_target $fuzz_max_len")
    else
      echo "fuzz_$fuzz_target: cannot build"
      failed=$((failed + 1))
    fi
  done <"$fuzz_build/fuzz/targets.txt"
fi

# At most $jobs targets at once, each on one core.
fuzz_index=0
while [ "$fuzz_index" -lt "${#fuzz_targets[@]}" ]; do
  fuzz_pids=()
  fuzz_batch=("${fuzz_targets[@]:$fuzz_index:$jobs}")
  for fuzz_entry in "${fuzz_batch[@]}"; do
    # shellcheck disable=SC2086
    fuzz_start $fuzz_entry
  done
  for fuzz_i in "${!fuzz_batch[@]}"; do
    fuzz_finish "${fuzz_batch[$fuzz_i]%% *}" "${fuzz_pids[$fuzz_i]}"
  done
  fuzz_index=$((fuzz_index + ${#fuzz_batch[@]}))
done
unset -f fuzz_start fuzz_finish
unset fuzz_seconds fuzz_build fuzz_run fuzz_targets fuzz_target fuzz_max_len fuzz_index fuzz_pids fuzz_batch \
  fuzz_entry fuzz_i

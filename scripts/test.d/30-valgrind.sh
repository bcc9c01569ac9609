# SPDX-License-Identifier: Apache-2.0
# valgrind memcheck over the Release build's unit tests: every GoogleTest
# program runs once, all of them side by side, and must pass with no memory
# error and no definite or indirect leak. Each passing program adds its
# test count to the totals; a failing one adds its failed tests, or one
# when only valgrind objected.
#
# Left out: the nlpda_* programs, which drive the reference host; its
# espeak-ng voice starts a thread of its own that stalls under valgrind's
# one-thread-at-a-time scheduling. The module and the utility library they
# exercise are covered by the other programs.
echo "=== valgrind memcheck ==="
if ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed"
  failed=$((failed + 1))
else
  vg_dir="$root/build/valgrind"
  rm -rf "$vg_dir"
  mkdir -p "$vg_dir"
  vg_programs=()
  for vg_program in "$root"/build/tests/*_test; do
    [ -x "$vg_program" ] || continue
    case "$(basename "$vg_program")" in nlpda_*) continue ;; esac
    vg_programs+=("$vg_program")
  done

  # Runs one program under memcheck: its output in DIR/NAME.log, its exit
  # status in DIR/NAME.rc (124 when it ran out of time).
  nlpda_memcheck_one() {
    local program="$1" dir="$2" supp="$3" name
    name="$(basename "$program")"
    timeout 1200 valgrind --error-exitcode=1 --leak-check=full \
      --errors-for-leak-kinds=definite,indirect --suppressions="$supp" --quiet \
      "$program" >"$dir/$name.log" 2>&1
    echo $? >"$dir/$name.rc"
  }
  export -f nlpda_memcheck_one
  printf '%s\n' "${vg_programs[@]}" |
    xargs -P "$jobs" -I{} bash -c 'nlpda_memcheck_one "$1" "$2" "$3"' _ {} "$vg_dir" \
      "$root/tests/reliability_valgrind.supp"
  unset -f nlpda_memcheck_one

  for vg_program in "${vg_programs[@]}"; do
    vg_name="$(basename "$vg_program")"
    vg_rc="$(cat "$vg_dir/$vg_name.rc" 2>/dev/null || echo 1)"
    vg_tests="$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$vg_dir/$vg_name.log" | tail -n 1)"
    if [ "$vg_rc" -eq 0 ] && [ -n "$vg_tests" ]; then
      echo "memcheck $vg_name: ${vg_tests} tests, clean"
      passed=$((passed + vg_tests))
    else
      vg_failed="$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:.*/\1/p' "$vg_dir/$vg_name.log" | tail -n 1)"
      echo "memcheck $vg_name: FAILED (exit $vg_rc), log $vg_dir/$vg_name.log"
      grep -E '^==[0-9]+==|^\[  FAILED' "$vg_dir/$vg_name.log" | head -n 40 || true
      failed=$((failed + ${vg_failed:-1}))
    fi
  done
  unset vg_dir vg_programs vg_program vg_name vg_rc vg_tests vg_failed
fi

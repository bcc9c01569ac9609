#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of the Danish front end, side by side with espeak-ng.
#
#   bench/run.sh [nlpda_bench run options...]     e.g. bench/run.sh --repeat 5
#
# Builds Release in $BUILD_DIR (default build), renders the Danish man pages
# of manpages-da into a corpus and makes a lexicon that knows every word of
# it (both once, cached in $BUILD_DIR/bench-data), then prints:
#   1. nlpda_bench run: words per second of each step and of the whole front
#      end against espeak-ng on one core, allocations per word, peak memory,
#      and the linear-time table; then the same run over the plain utility
#      library (build/utils/plain/libUtils.so, loaded in place of the tuned
#      one), the figures a device with a simple library of its own would see;
#   2. the peak memory of `nlpda -f` on the corpus and on ten times the corpus;
#   3. when nlpda has --jobs: its throughput at 1, 2, 4, ... jobs and at as
#      many jobs as the machine has cores, each against 0.8 N times one job;
#   4. when nlpda has --wav: words of audio per second of wall time, the
#      corpus spoken into one WAV with --jobs at the cores;
#   5. the Python package (python/, over libnlpda): nlpda.phonemize of the
#      same file's lines at the same jobs, beside nlpda -f, each against 0.8
#      of nlpda -f at one job and 0.8 N times its own one job.
# Options given to the script go to `nlpda_bench run` (see its --help).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-build}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
DATA="$BUILD_DIR/bench-data"
MAN_DIR=/usr/share/man/da
MAX_MEMORY_RATIO=1.2
MEMORY_COPIES=10
# The --jobs runs read the corpus this many times over, so that the figure is
# the steady rate: nlpda starts in 15-20 ms (the lexicon read, the module
# made), and at 30 copies a run at 15 jobs lasted under 0.3 s, start-up and
# the last batches a tenth of it.
JOB_COPIES=100
MIN_JOB_SCALING=0.8
MIN_PYTHON_RATIO=0.8
PYTHON=/usr/bin/python3

BENCH="$BUILD_DIR/bench/nlpda_bench"
PLAIN_UTILS_DIR="$BUILD_DIR/utils/plain"
NLPDA="$BUILD_DIR/tools/nlpda/nlpda"
CORPUS="$DATA/corpus.txt"
CORPUS_COPIES="$DATA/corpus-x$MEMORY_COPIES.txt"
LEXICON="$DATA/lexicon.tsv"

say() { printf '%s\n' "$*"; }
fail() { printf 'bench/run.sh: %s\n' "$*" >&2; exit 1; }

build() {
    say "== Building Release in $BUILD_DIR"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD_DIR" --target nlpda_bench nlpda UtilsPlain libnlpda >/dev/null
}

# The Danish man pages as plain UTF-8 text, in a fixed order.
render_corpus() {
    [ -s "$CORPUS" ] && return
    [ -d "$MAN_DIR" ] || fail "no $MAN_DIR: install manpages-da and man-db (apt-get install manpages-da man-db)"
    say "== Rendering the corpus from $MAN_DIR (once)"
    mkdir -p "$DATA"
    local f
    find "$MAN_DIR" -type f -name '*.gz' | LC_ALL=C sort | while read -r f; do
        MANWIDTH=80 man -l -E UTF-8 "$f" 2>/dev/null | col -b
    done >"$CORPUS.partial"
    mv "$CORPUS.partial" "$CORPUS"
}

# The first line of a lexicon that holds the words of normalised text too.
LEXICON_HEADER="# Every word the benchmark corpus makes, normalised or not,"

make_lexicon() {
    [ -s "$LEXICON" ] && [ "$LEXICON" -nt "$CORPUS" ] && head -n 1 "$LEXICON" | grep -qF "$LEXICON_HEADER" && return
    say "== Making the lexicon from espeak-ng (once)"
    "$BENCH" lexicon --corpus "$CORPUS" --out "$LEXICON"
}

# copies FILE N: FILE holds the corpus N times over (made once).
copies() {
    [ -s "$1" ] && [ "$1" -nt "$CORPUS" ] && return
    local i
    for ((i = 0; i < $2; ++i)); do cat "$CORPUS"; done >"$1"
}

# "peak_kib=N seconds=S exit=E" for one nlpda run over a file.
measure_nlpda() {
    "$BENCH" child -- "$NLPDA" --lexicon "$LEXICON" --format ipa "$@" || true
}

# nlpda_has OPTION: whether nlpda's --help names it; says so when not.
nlpda_has() {
    "$NLPDA" --help 2>/dev/null | grep -q -- "$1" && return 0
    say "  skipped: this nlpda has no ${1%% *}"
    return 1
}

field() { sed -n "s/.*$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }

check_exit() {
    local code
    code="$(field exit "$1")"
    [ "$code" = 0 ] || fail "nlpda $2 ended with exit code $code"
}

memory_run() {
    say
    say "== Memory of nlpda -f (peak resident set of the child, wait4's ru_maxrss)"
    nlpda_has '-f FILE' || return 0
    copies "$CORPUS_COPIES" "$MEMORY_COPIES"
    local one many one_kib many_kib
    one="$(measure_nlpda -f "$CORPUS")"
    check_exit "$one" "-f corpus"
    many="$(measure_nlpda -f "$CORPUS_COPIES")"
    check_exit "$many" "-f corpus x$MEMORY_COPIES"
    one_kib="$(field peak_kib "$one")"
    many_kib="$(field peak_kib "$many")"
    awk -v one="$one_kib" -v many="$many_kib" -v n="$MEMORY_COPIES" -v max="$MAX_MEMORY_RATIO" \
        -v t1="$(field seconds "$one")" -v tn="$(field seconds "$many")" 'BEGIN {
        ratio = many / one
        printf "  corpus:      %8.1f MiB peak, %6.2f s\n", one / 1024, t1
        printf "  corpus x%-3d  %8.1f MiB peak, %6.2f s\n", n, many / 1024, tn
        printf "  ratio %.3f (target at most %.1f: %s)\n", ratio, max, ratio <= max ? "met" : "NOT met"
    }'
}

# The job counts of the --jobs runs: 1, 2, 4, ... and the machine's cores.
job_counts() {
    local n cores
    cores="$(nproc)"
    for ((n = 1; n < cores; n *= 2)); do printf '%s\n' "$n"; done
    printf '%s\n' "$cores"
}

jobs_run() {
    say
    say "== nlpda --jobs N -f corpus x$JOB_COPIES (parallel utterances)"
    nlpda_has '--jobs' || return 0
    local job_input="$DATA/corpus-x$JOB_COPIES.txt"
    copies "$job_input" "$JOB_COPIES"
    local words n result seconds one_job=""
    words="$(wc -w <"$job_input")"
    for n in $(job_counts); do
        result="$(measure_nlpda --jobs "$n" -f "$job_input")"
        check_exit "$result" "--jobs $n"
        seconds="$(field seconds "$result")"
        [ -n "$one_job" ] || one_job="$seconds"
        awk -v n="$n" -v w="$words" -v s="$seconds" -v s1="$one_job" -v kib="$(field peak_kib "$result")" \
            -v min="$MIN_JOB_SCALING" 'BEGIN {
            speedup = s1 / s
            printf "  %2d jobs: %10.0f words/s (%.2f s), %.1f MiB peak, %.2f times one job (target %.1f: %s)\n",
                n, w / s, s, kib / 1024, speedup, min * n, (speedup >= min * n ? "met" : "NOT met")
        }'
    done
}

# The corpus spoken into one WAV (about 1.8 GB, removed after): espeak-ng
# speaks for all jobs one clause at a time, so this is its speed more than
# the front end's.
audio_run() {
    say
    say "== nlpda -w: the corpus spoken into one WAV, --jobs at the cores"
    nlpda_has '--wav FILE' || return 0
    local wav="$DATA/corpus.wav" words cores result bytes rate
    words="$(wc -w <"$CORPUS")"
    cores="$(nproc)"
    result="$("$BENCH" child -- "$NLPDA" --lexicon "$LEXICON" --jobs "$cores" -f "$CORPUS" -w "$wav" || true)"
    check_exit "$result" "-w corpus.wav --jobs $cores"
    bytes="$(stat -c %s "$wav")"
    rate="$(od -An -tu4 -j24 -N4 "$wav" | tr -d ' ')"  # the header's sample rate
    rm -f "$wav"
    awk -v n="$cores" -v w="$words" -v s="$(field seconds "$result")" -v kib="$(field peak_kib "$result")" \
        -v bytes="$bytes" -v rate="$rate" 'BEGIN {
        audio = (bytes - 44) / 2 / rate
        printf "  %2d jobs: %10.0f words of audio/s (%.2f s; %.0f s of audio, %.0f times real time), %.1f MiB peak\n",
            n, w / s, s, audio, audio / s, kib / 1024
    }'
}

python_run() {
    say
    say "== Python: nlpda.phonemize of corpus x$JOB_COPIES, a line an utterance, beside nlpda -f"
    "$PYTHON" -c 'import sys; sys.exit(sys.version_info < (3, 9))' 2>/dev/null || {
        say "  skipped: no $PYTHON 3.9 or later"
        return 0
    }
    local job_input="$DATA/corpus-x$JOB_COPIES.txt"
    copies "$job_input" "$JOB_COPIES"
    # nlpda -f on the same file: a line an utterance too, where nlpda can.
    local lines_option=()
    "$NLPDA" --help 2>/dev/null | grep -q -- '--lines' && lines_option=(--lines)
    local words reference result n seconds one_job=""
    words="$(wc -w <"$job_input")"
    result="$(measure_nlpda "${lines_option[@]}" -f "$job_input")"
    check_exit "$result" "-f corpus x$JOB_COPIES"
    reference="$(field seconds "$result")"
    awk -v w="$words" -v s="$reference" -v o="${lines_option[*]:-}" 'BEGIN {
        printf "  nlpda %s-f:    %10.0f words/s (%.2f s)\n", (o == "" ? "" : o " "), w / s, s
    }'
    for n in $(job_counts); do
        result="$(NLPDA_LIBRARY="$BUILD_DIR/tools/nlpda/libnlpda.so.0" PYTHONPATH="$ROOT/python" \
            PYTHONDONTWRITEBYTECODE=1 "$PYTHON" "$ROOT/bench/phonemize.py" "$job_input" "$LEXICON" "$n")" ||
            fail "bench/phonemize.py ended with an error at $n jobs"
        seconds="$(field seconds "$result")"
        [ -n "$one_job" ] || one_job="$seconds"
        awk -v n="$n" -v w="$words" -v s="$seconds" -v s1="$one_job" -v ref="$reference" \
            -v min="$MIN_JOB_SCALING" -v min_ratio="$MIN_PYTHON_RATIO" 'BEGIN {
            printf "  python %2d jobs: %10.0f words/s (%.2f s), ", n, w / s, s
            if (n == 1) {
                ratio = ref / s
                printf "%.2f of nlpda -f (target %.1f: %s)\n", ratio, min_ratio, (ratio >= min_ratio ? "met" : "NOT met")
            } else {
                speedup = s1 / s
                printf "%.2f times one job (target %.1f: %s)\n", speedup, min * n, (speedup >= min * n ? "met" : "NOT met")
            }
        }'
    done
}

build
render_corpus
make_lexicon
say
say "== nlpda_bench run (tuned libUtils.so)"
"$BENCH" run --corpus "$CORPUS" --lexicon "$LEXICON" "$@"
say
say "== nlpda_bench run (plain libUtils.so from $PLAIN_UTILS_DIR)"
LD_LIBRARY_PATH="$PLAIN_UTILS_DIR${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    "$BENCH" run --corpus "$CORPUS" --lexicon "$LEXICON" --no-espeak "$@"
memory_run
jobs_run
audio_run
python_run

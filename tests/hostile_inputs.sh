#!/usr/bin/env bash
# Feeds the reference host hostile inputs and checks that it answers each
# with a clear error or with output, never with a crash, a hang or memory
# without bound. The inputs are made here, at test time, in a work folder.
#
#   hostile_inputs.sh --list                        the case names, one a line
#   hostile_inputs.sh NLPDA WORKDIR CASE [CAP_KB]   runs one case
#
# NLPDA runs under `timeout` and, unless CAP_KB is 0, with its address space
# capped at CAP_KB kilobytes (ulimit -v). A case passes when the exit status
# is 0 (with the output the case asks for, if any) or 2 with a message on
# stderr; a signal, a time-out, status 1 (internal failure) or a silent 2
# fails it.
set -uo pipefail

readonly SECONDS_PER_CASE="${NLPDA_HOSTILE_TIMEOUT:-120}"
readonly DEFAULT_CAP_KB=$((2 * 1024 * 1024))
readonly TEN_MB=$((10 * 1024 * 1024))
readonly ONE_MB=$((1024 * 1024))
readonly NESTING=100000
# Of the output only the first megabyte is kept (and searched); the rest is
# read and dropped, so a long answer costs no disk.
readonly KEPT_OUTPUT_BYTES=$((1024 * 1024))

readonly CASES=(
  invalid_utf8_file invalid_utf8_stdin invalid_utf8_argument invalid_utf8_ssml
  invalid_utf8_lexicon invalid_utf8_rules utf16_file
  long_line_of_sentences long_line_one_utterance long_letter_run long_digit_run
  many_short_lines
  nested_ssml nested_ssml_unclosed entity_bomb entity_external
  lexicon_long_pronunciation lexicon_long_word rules_long_line
  binary_text binary_ssml binary_lexicon binary_rules binary_jsonl nul_bytes
  jsonl_long_line jsonl_nested_tree jsonl_nested_arrays
)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${CASES[@]}"
  exit 0
fi
if [ $# -lt 3 ]; then
  echo "usage: $0 --list | NLPDA WORKDIR CASE [CAP_KB]" >&2
  exit 64
fi
nlpda="$1"
work="$2/$3"
case_name="$3"
cap_kb="${4:-$DEFAULT_CAP_KB}"
rm -rf "$work"
mkdir -p "$work"

# ---------------------------------------------------------------- inputs

# COUNT copies of TEXT, without separator.
repeat() {
  local text="$1" count="$2"
  head -c "$((${#text} * count))" < <(yes "$text" | tr -d '\n')
}

# BYTES bytes of the same pseudo-random junk on every run (NUL bytes included).
junk() {
  perl -e 'srand(20240611); my $n = shift; print pack("C*", map { int(rand(256)) } 1 .. $n)' "$1"
}

readonly SENTENCES="Kom du 3. maj? Han kom hjem kl. 10:30, og vi spiste 250 g ost. "
readonly BAD_UTF8=$'Kom \xff\xfe du \xc0\xaf \x80 maj \xe2\x82 hus \xed\xa0\x80 \xf4\x90\x80\x80 ost.\n'

lexicon_line() { printf '%s\t%s\n' "$1" "$2"; }

# ---------------------------------------------------------------- one run

# run EXPECT ARGS...: runs nlpda with ARGS (stdin from $work/stdin when it
# exists) and judges the result. EXPECT is a text the output must hold when
# the status is 0, or "" for any output.
run() {
  local expect="$1"
  shift
  local input=/dev/null
  [ -e "$work/stdin" ] && input="$work/stdin"
  local status
  (
    [ "$cap_kb" -gt 0 ] && ulimit -v "$cap_kb"
    timeout --kill-after=10 "$SECONDS_PER_CASE" "$nlpda" "$@" <"$input" 2>"$work/err" |
      { head -c "$KEPT_OUTPUT_BYTES" >"$work/out"; cat >/dev/null; }
    exit "${PIPESTATUS[0]}"
  )
  status=$?
  local err_size
  err_size=$(stat -c %s "$work/err")
  echo "case $case_name: exit $status, stdout $(stat -c %s "$work/out") bytes kept, stderr $err_size bytes"
  head -c 400 "$work/err"
  [ "$err_size" -gt 0 ] && echo
  case "$status" in
    0)
      if [ -n "$expect" ] && ! grep -qF -- "$expect" "$work/out"; then
        echo "FAIL: exit 0 but the output lacks \"$expect\""
        head -c 400 "$work/out"
        return 1
      fi
      return 0
      ;;
    2)
      if [ "$err_size" -eq 0 ]; then
        echo "FAIL: exit 2 without a message"
        return 1
      fi
      return 0
      ;;
    124 | 137) echo "FAIL: no answer within ${SECONDS_PER_CASE} s" ;;
    1) echo "FAIL: internal failure" ;;
    *)
      if [ "$status" -gt 128 ]; then
        echo "FAIL: killed by signal $((status - 128))"
      else
        echo "FAIL: unexpected exit status $status"
      fi
      ;;
  esac
  return 1
}

# ---------------------------------------------------------------- cases

in="$work/input"
case "$case_name" in
  invalid_utf8_file)
    printf '%s' "$BAD_UTF8" >"$in"
    run "Kom" -f "$in"
    ;;
  invalid_utf8_stdin)
    printf '%s' "$BAD_UTF8" >"$work/stdin"
    run "Kom"
    ;;
  invalid_utf8_argument)
    run "Kom" "$BAD_UTF8"
    ;;
  invalid_utf8_ssml)
    printf '<speak>%s</speak>' "$BAD_UTF8" >"$in"
    run "Kom" --ssml -f "$in"
    ;;
  invalid_utf8_lexicon)
    { lexicon_line hus "h u: ! s"; printf '%s\t%s\n' $'h\xffus' 'h u s'; lexicon_line ost $'O s \xc0 d'; } >"$work/lexicon"
    run "huːˀs" --no-g2p --lexicon "$work/lexicon" "hus"
    ;;
  invalid_utf8_rules)
    printf 'kl.\tklokken\n%s\t%s\n' $'\xff\xfe' $'x\x80y' >"$work/rules"
    run "klokken" --rules "$work/rules" "Vi ses kl. 10."
    ;;
  utf16_file)
    printf '\xff\xfeK\0o\0m\0 \0d\0u\0?\0\n\0' >"$in"
    run "" -f "$in"
    ;;
  long_line_of_sentences)
    repeat "$SENTENCES" "$((TEN_MB / ${#SENTENCES}))" >"$in"
    run "spiste" --no-g2p -f "$in"
    ;;
  long_line_one_utterance)
    repeat "og vi kom hjem " "$((TEN_MB / 15))" >"$in"
    run "hjem" --no-g2p -f "$in"
    ;;
  long_letter_run)
    repeat "a" "$TEN_MB" >"$in"
    run "" -f "$in"
    ;;
  long_digit_run)
    repeat "7" "$ONE_MB" >"$in"
    run "syv" --no-g2p -f "$in"
    ;;
  many_short_lines)
    yes "Hvad?" | head -n 100000 >"$in"
    run "Hvad" --no-g2p -f "$in"
    ;;
  nested_ssml)
    { printf '<speak>'; repeat '<emphasis>' "$NESTING"; printf 'Kom du'; repeat '</emphasis>' "$NESTING"; printf '</speak>'; } >"$in"
    run "Kom" --ssml -f "$in"
    ;;
  nested_ssml_unclosed)
    { printf '<speak>'; repeat '<prosody rate="slow">' "$NESTING"; printf 'Kom du'; } >"$in"
    run "" --ssml -f "$in"
    ;;
  entity_bomb)
    {
      printf '<?xml version="1.0"?>\n<!DOCTYPE speak [\n<!ENTITY a0 "ha ha ha ha ha ha ha ha ha ha ">\n'
      for level in $(seq 1 9); do
        printf '<!ENTITY a%d "%s">\n' "$level" "$(repeat "&a$((level - 1));" 10)"
      done
      printf ']>\n<speak>&a9;</speak>\n'
    } >"$in"
    run "" --ssml -f "$in"
    ;;
  entity_external)
    printf '<?xml version="1.0"?>\n<!DOCTYPE speak [<!ENTITY secret SYSTEM "file:///etc/passwd">]>\n<speak>Kom &secret; du</speak>\n' >"$in"
    run "Kom" --ssml -f "$in" || exit 1
    if grep -q 'root' "$work/out"; then
      echo "FAIL: an external entity was read into the output"
      exit 1
    fi
    ;;
  lexicon_long_pronunciation)
    { lexicon_line hus "$(repeat "h u: ! s " "$((ONE_MB / 9))")"; lexicon_line ost "O s d"; } >"$work/lexicon"
    run "ost" --no-g2p --lexicon "$work/lexicon" "hus ost"
    ;;
  lexicon_long_word)
    { lexicon_line "$(repeat "hus" "$((ONE_MB / 3))")" "h u s"; lexicon_line ost "O s d"; } >"$work/lexicon"
    run "ost" --no-g2p --lexicon "$work/lexicon" "hus ost"
    ;;
  rules_long_line)
    { printf 'kl.\t'; repeat "klokken " "$((ONE_MB / 8))"; printf '\n'; } >"$work/rules"
    run "klokken" --no-g2p --rules "$work/rules" "Vi ses kl. 10."
    ;;
  binary_text)
    junk "$ONE_MB" >"$in"
    run "" -f "$in"
    ;;
  binary_ssml)
    { printf '<speak>'; junk "$ONE_MB"; printf '</speak>'; } >"$in"
    run "" --ssml -f "$in"
    ;;
  binary_lexicon)
    junk "$ONE_MB" >"$work/lexicon"
    run "" --no-g2p --lexicon "$work/lexicon" "hus"
    ;;
  binary_rules)
    junk "$ONE_MB" >"$work/rules"
    run "" --rules "$work/rules" "hus"
    ;;
  binary_jsonl)
    junk "$ONE_MB" >"$work/stdin"
    run "{" jsonl
    ;;
  nul_bytes)
    printf 'Kom\0du\0\0maj?\n' >"$in"
    run "maj" -f "$in"
    ;;
  jsonl_long_line)
    { printf '{"op":"legal_len","text":"'; repeat "$SENTENCES" "$((TEN_MB / ${#SENTENCES}))"; printf '"}\n'; } >"$work/stdin"
    run "{" jsonl
    ;;
  jsonl_nested_tree)
    {
      printf '{"op":"steps","tree":{"features":{"xml:lang":"da-DK"},"daughters":['
      repeat '{"features":{"tag":"token","type":"text"},"daughters":[' "$NESTING"
      printf '{"features":{"text":"Kom"}}'
      repeat ']}' "$NESTING"
      printf ']}}\n'
    } >"$work/stdin"
    run "{" jsonl
    ;;
  jsonl_nested_arrays)
    { printf '{"op":"steps","tree":'; repeat '[' "$NESTING"; repeat ']' "$NESTING"; printf '}\n'; } >"$work/stdin"
    run "{" jsonl
    ;;
  *)
    echo "unknown case: $case_name" >&2
    exit 64
    ;;
esac
status=$?
# The inputs are large; keep them only when the case failed.
[ $status -eq 0 ] && rm -rf "$work"
exit $status

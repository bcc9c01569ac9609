#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Feeds the reference host hostile and careless inputs and checks that it
# answers each as it should: with output, or with a clear error and the exit
# status for it; never with a crash, a hang, success after losing output, or
# memory without bound. The inputs are made here, at test time, in a work
# folder.
#
#   hostile_inputs.sh --list                            the case names, one a line
#   hostile_inputs.sh NLPDA WORKDIR CASE [CAP_KB]       runs one case
#   hostile_inputs.sh --table NLPDA WORKDIR [CAP_KB]    runs every case and prints
#                                                       a table: item, command,
#                                                       exit status, peak memory
#
# NLPDA runs under `timeout` and, unless CAP_KB is 0, with its address space
# capped at CAP_KB kilobytes (ulimit -v); its peak memory (maximum resident
# set) is measured with GNU time where there is one. A case of `run` passes
# when the exit status is 0 (with the output the case asks for, if any) or 2
# with a message on stderr; a case of `expect` when the status is the one it
# names and stdout and stderr hold what it asks for. A signal, a time-out or
# status 1 (internal failure) fails every case.
set -uo pipefail

readonly SECONDS_PER_CASE="${NLPDA_HOSTILE_TIMEOUT:-120}"
readonly DEFAULT_CAP_KB=$((2 * 1024 * 1024))
readonly TEN_MB=$((10 * 1024 * 1024))
readonly ONE_MB=$((1024 * 1024))
readonly NESTING=100000
# Of the output only the first megabyte is kept (and searched); the rest is
# read and dropped, so a long answer costs no disk.
readonly KEPT_OUTPUT_BYTES=$((1024 * 1024))
readonly GNU_TIME=/usr/bin/time

# What each case tries, as the table names it.
declare -A ITEMS=(
  [invalid_utf8_file]="invalid UTF-8 in a file"
  [invalid_utf8_stdin]="invalid UTF-8 on stdin"
  [invalid_utf8_argument]="invalid UTF-8 as TEXT"
  [invalid_utf8_ssml]="invalid UTF-8 in SSML"
  [invalid_utf8_lexicon]="invalid UTF-8 in a lexicon"
  [invalid_utf8_rules]="invalid UTF-8 in rules"
  [utf16_file]="a UTF-16 file (byte order mark FF FE)"
  [utf16be_file]="a UTF-16 file, big-endian (byte order mark FE FF)"
  [utf16_ssml]="UTF-16 SSML"
  [utf16_long_file]="10 MB of text as 20 MB of UTF-16"
  [utf16_lone_surrogate]="UTF-16 with a lone surrogate"
  [utf16_odd_length]="UTF-16 cut inside a unit"
  [latin1_file]="Latin-1 æøå with --encoding latin1"
  [latin1_without_encoding]="Latin-1 æøå without --encoding"
  [windows1252_undefined]="a byte Windows-1252 leaves undefined"
  [unknown_encoding]="--encoding of no encoding"
  [keep_going_file]="invalid UTF-8 in a file, --keep-going"
  [keep_going_ssml]="invalid UTF-8 in SSML, --keep-going"
  [keep_going_junk]="1 MB of binary junk, --keep-going"
  [long_line_of_sentences]="10 MB line of sentences"
  [long_line_one_utterance]="10 MB without a sentence end"
  [long_letter_run]="10 MB letter run"
  [long_digit_run]="1 MB digit run"
  [many_short_lines]="100,000 short lines"
  [nested_ssml]="100,000 nested SSML elements"
  [nested_ssml_unclosed]="100,000 unclosed SSML elements"
  [entity_bomb]="entity expansion bomb"
  [entity_external]="external entity"
  [lexicon_long_pronunciation]="1 MB lexicon pronunciation"
  [lexicon_long_word]="1 MB lexicon word"
  [rules_long_line]="1 MB rule line"
  [binary_text]="1 MB of binary junk as text"
  [binary_ssml]="binary junk inside <speak>"
  [binary_lexicon]="binary junk as a lexicon"
  [binary_rules]="binary junk as rules"
  [binary_jsonl]="binary junk to jsonl"
  [nul_bytes]="NUL bytes in plain text (never cut it)"
  [jsonl_long_line]="10 MB jsonl line"
  [jsonl_nested_tree]="jsonl tree 100,000 deep"
  [jsonl_nested_arrays]="jsonl arrays 100,000 deep"
  [jsonl_full_disk]="jsonl, stdout a full disk"
  [jsonl_stdout_closed]="jsonl, stdout closed"
  [jsonl_reader_gone]="jsonl, SIGPIPE ignored, the reader gone after one of 300,000 answers"
  [table_full_disk]="table, stdout a full disk"
  [ipa_full_disk]="ipa, stdout a full disk"
  [json_full_disk]="json, stdout a full disk"
  [jobs_full_disk]="--jobs 4, stdout a full disk"
  [text_stdout_closed]="text, stdout closed"
  [text_reader_gone]="text, SIGPIPE ignored, the reader gone"
  [help_full_disk]="--help to a full disk"
  [version_full_disk]="--version to a full disk"
  [jsonl_stdin_directory]="jsonl, stdin a directory"
  [jsonl_stdin_closed]="jsonl, stdin closed"
  [text_stdin_directory]="text, stdin a directory"
  [ssml_nul_reference]="SSML &#0; between words"
  [ssml_nul_reference_in_digits]="SSML &#0; in say-as digits"
  [ssml_nul_reference_in_ph]="SSML &#0; in a ph"
  [ssml_surrogate_reference]="SSML &#xD800; in a sub alias"
  [ssml_beyond_unicode_reference]="SSML &#x110000;"
  [ssml_noncharacter_reference]="SSML &#xFFFE;"
  [ssml_control_reference]="SSML &#x1;"
  [ssml_raw_nul]="SSML with a NUL byte"
  [jsonl_nul_in_text]="jsonl text holding \\u0000"
  [ssml_long_text]="2 MB of SSML text in one element"
  [ssml_many_breaks]="1,000,000 <break/> in one sentence"
  [ssml_too_much_markup]="1,100,000 <break/> in one sentence"
  [ssml_long_alias]="an alias of 1 MB"
  [jsonl_many_daughters]="3 MB jsonl line of a million {} daughters"
  [jsonl_steps_growth]="jsonl steps: 37,000 digits, each a word"
  [jsonl_long_converter_text]="jsonl read of 1 MB of digits"
  [rules_growth]="a rule a<TAB>1 KB over 2 KB of text"
  [rules_growth_line]="a rule line of 10 KB"
  [table_long_words]="table of 8,000-letter words among short ones, --jobs 4"
  [lexicon_nul_in_word]="lexicon word with NUL"
  [lexicon_nul_in_pronunciation]="lexicon pronunciation with NUL"
  [lexicon_dev_zero]="--lexicon /dev/zero"
  [lexicon_missing]="--lexicon of a missing file"
  [rules_missing]="--rules of a missing file"
  [rules_directory]="--rules of a directory"
  [lexicon_tone_on_consonant]="lexicon tone digit on a consonant"
  [lexicon_stod_on_silence]="lexicon stød on silence"
  [sigterm_slow_reader]="SIGTERM with a slow reader (json)"
  [sigint_slow_reader]="SIGINT with a slow reader (ipa)"
  [sigint_jobs_slow_reader]="SIGINT with a slow reader, --jobs 4 (json)"
  [sigterm_jsonl_slow_reader]="SIGTERM with a slow reader (jsonl)"
  [sigint_waiting_for_input]="SIGINT while waiting for stdin"
  [ssml_danish_tags]="xml:lang \"da\" and \"DA-dk\""
  [dash_is_stdin]="nlpda -"
  [rules_twice]="--rules twice"
  [g2p_long_word]="a 300-letter word for espeak-ng"
)

readonly CASES=(
  invalid_utf8_file invalid_utf8_stdin invalid_utf8_argument invalid_utf8_ssml
  invalid_utf8_lexicon invalid_utf8_rules utf16_file utf16be_file utf16_ssml utf16_long_file
  utf16_lone_surrogate utf16_odd_length latin1_file latin1_without_encoding windows1252_undefined
  unknown_encoding keep_going_file keep_going_ssml keep_going_junk
  long_line_of_sentences long_line_one_utterance long_letter_run long_digit_run
  many_short_lines
  nested_ssml nested_ssml_unclosed entity_bomb entity_external
  lexicon_long_pronunciation lexicon_long_word rules_long_line
  binary_text binary_ssml binary_lexicon binary_rules binary_jsonl nul_bytes
  jsonl_long_line jsonl_nested_tree jsonl_nested_arrays
  jsonl_full_disk jsonl_stdout_closed jsonl_reader_gone table_full_disk ipa_full_disk json_full_disk
  jobs_full_disk text_stdout_closed text_reader_gone help_full_disk version_full_disk
  jsonl_stdin_directory jsonl_stdin_closed text_stdin_directory
  ssml_nul_reference ssml_nul_reference_in_digits ssml_nul_reference_in_ph ssml_surrogate_reference
  ssml_beyond_unicode_reference ssml_noncharacter_reference ssml_control_reference ssml_raw_nul
  jsonl_nul_in_text
  ssml_long_text ssml_many_breaks ssml_too_much_markup ssml_long_alias jsonl_many_daughters jsonl_steps_growth
  jsonl_long_converter_text rules_growth rules_growth_line table_long_words
  lexicon_nul_in_word lexicon_nul_in_pronunciation lexicon_dev_zero lexicon_missing rules_missing
  rules_directory lexicon_tone_on_consonant lexicon_stod_on_silence
  sigterm_slow_reader sigint_slow_reader sigint_jobs_slow_reader sigterm_jsonl_slow_reader
  sigint_waiting_for_input
  ssml_danish_tags dash_is_stdin rules_twice g2p_long_word
)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${CASES[@]}"
  exit 0
fi

if [ "${1:-}" = "--table" ]; then
  if [ $# -lt 3 ]; then
    echo "usage: $0 --table NLPDA WORKDIR [CAP_KB]" >&2
    exit 64
  fi
  failures=0
  echo "| item | command | exit | peak memory |"
  echo "|---|---|---|---|"
  for table_case in "${CASES[@]}"; do
    report="$(bash "$0" "$2" "$3" "$table_case" "${4:-$DEFAULT_CAP_KB}" 2>&1)" || failures=$((failures + 1))
    row="$(grep -a -m 1 $'^row\t' <<<"$report" || true)"
    IFS=$'\t' read -r _ row_command row_status row_peak <<<"$row"
    verdict=""
    grep -aq '^FAIL' <<<"$report" && verdict=" FAIL"
    printf '| %s | `%s` | %s%s | %s |\n' "${ITEMS[$table_case]}" "${row_command//|/\\|}" "$row_status" "$verdict" \
      "$row_peak"
  done
  exit $((failures > 0))
fi

if [ $# -lt 3 ]; then
  echo "usage: $0 --list | NLPDA WORKDIR CASE [CAP_KB] | --table NLPDA WORKDIR [CAP_KB]" >&2
  exit 64
fi
nlpda_binary="$1"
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
readonly LEGAL_LEN_REQUEST='{"op":"legal_len","text":"Hej"}'

lexicon_line() { printf '%s\t%s\n' "$1" "$2"; }

# ---------------------------------------------------------------- one run

# nlpda ARGS...: the host under test, capped and timed; its exit status is
# also left in $work/status and its peak memory (KB) in $work/peak. With
# CLOSED=0 or CLOSED=1 set, it runs with that descriptor closed: closed for
# it alone, as `time` would otherwise open its report on the free descriptor.
nlpda() {
  local status
  local closing=(sh -c 'exec "$@"' sh)
  [ -n "${CLOSED:-}" ] && closing=(sh -c "exec $CLOSED>&- \"\$@\"" sh)
  if [ -x "$GNU_TIME" ]; then
    (
      [ "$cap_kb" -gt 0 ] && ulimit -v "$cap_kb"
      exec timeout --kill-after=10 "$SECONDS_PER_CASE" "$GNU_TIME" -f '%M' -o "$work/peak" \
        "${closing[@]}" "$nlpda_binary" "$@"
    )
  else
    (
      [ "$cap_kb" -gt 0 ] && ulimit -v "$cap_kb"
      exec timeout --kill-after=10 "$SECONDS_PER_CASE" "${closing[@]}" "$nlpda_binary" "$@"
    )
  fi
  status=$?
  echo "$status" >"$work/status"
  return "$status"
}

# The peak memory as measured, for the report.
peak() {
  local kb
  kb="$(tail -n 1 "$work/peak" 2>/dev/null | grep -E '^[0-9]+$' || true)"
  if [ -n "$kb" ]; then echo "$kb KB"; else echo "-"; fi
}

# The command as the table shows it: the work folder left out.
shown() {
  sed -e "s|$work/||g" -e 's|"\$work/\([^"]*\)"|\1|g' -e 's|"\$work"|.|g' -e 's|"\$in"|input|g' \
    -e 's|CLOSED=\([01]\) \(.*\)|\2 \1>\&-|' <<<"$*"
}

# report STATUS COMMAND: the lines every case prints about its run.
report() {
  local status="$1" command="$2" err_size
  err_size=$(stat -c %s "$work/err" 2>/dev/null || echo 0)
  printf 'row\t%s\t%s\t%s\n' "$(shown "$command")" "$status" "$(peak)"
  echo "case $case_name: exit $status, peak $(peak), stdout $(stat -c %s "$work/out" 2>/dev/null || echo 0) bytes kept, stderr $err_size bytes"
  head -c 400 "$work/err" 2>/dev/null
  [ "$err_size" -gt 0 ] && echo
}

# A status that fails every case.
judge_status() {
  case "$1" in
    124 | 137) echo "FAIL: no answer within ${SECONDS_PER_CASE} s" ;;
    1) echo "FAIL: internal failure" ;;
    *)
      if [ "$1" -gt 128 ]; then
        echo "FAIL: killed by signal $(($1 - 128))"
      else
        echo "FAIL: unexpected exit status $1"
      fi
      ;;
  esac
  return 1
}

# run EXPECT ARGS...: runs nlpda with ARGS (stdin from $work/stdin when it
# exists) and judges the result. EXPECT is a text the output must hold when
# the status is 0, or "" for any output.
run() {
  local expect="$1"
  shift
  local input=/dev/null
  [ -e "$work/stdin" ] && input="$work/stdin"
  local status
  nlpda "$@" <"$input" 2>"$work/err" | { head -c "$KEPT_OUTPUT_BYTES" >"$work/out"; cat >/dev/null; }
  status="${PIPESTATUS[0]}"
  local shown_input=""
  [ "$input" != /dev/null ] && shown_input=" < stdin"
  report "$status" "nlpda $*$shown_input"
  case "$status" in
    0)
      if [ -n "$expect" ] && ! grep -aqF -- "$expect" "$work/out"; then
        echo "FAIL: exit 0 but the output lacks \"$expect\""
        head -c 400 "$work/out"
        return 1
      fi
      return 0
      ;;
    2)
      if [ ! -s "$work/err" ]; then
        echo "FAIL: exit 2 without a message"
        return 1
      fi
      return 0
      ;;
  esac
  judge_status "$status"
}

# expect STATUS OUT ERR COMMAND: runs the shell COMMAND, in which `nlpda` is
# the host under test (its stdout goes to $work/out unless COMMAND sends it
# elsewhere, its stderr to $work/err), and passes when nlpda's exit status
# (the last nlpda's, when COMMAND runs several) is STATUS, stdout holds each
# line of OUT (if not ""), and stderr holds ERR (if not ""; "-" for nothing
# at all).
expect() {
  local want="$1" out="$2" err="$3" command="$4" status
  rm -f "$work/status"
  (eval "$command") 2>"$work/err" | { head -c "$KEPT_OUTPUT_BYTES" >"$work/out"; cat >/dev/null; }
  status="$(cat "$work/status" 2>/dev/null || echo "?")"
  report "$status" "$command"
  if [ "$status" != "$want" ]; then
    echo "FAIL: exit $status, expected $want"
    return 1
  fi
  local piece
  while IFS= read -r piece; do
    [ -z "$piece" ] && continue
    if ! grep -aqF -- "$piece" "$work/out"; then
      echo "FAIL: stdout lacks \"$piece\""
      head -c 400 "$work/out"
      return 1
    fi
  done <<<"$out"
  if [ "$err" = "-" ] && [ -s "$work/err" ]; then
    echo "FAIL: stderr is not empty"
    return 1
  fi
  if [ -n "$err" ] && [ "$err" != "-" ] && ! grep -aqF -- "$err" "$work/err"; then
    echo "FAIL: stderr lacks \"$err\""
    return 1
  fi
  return 0
}

# interrupt SIGNAL STATUS ARGS...: runs nlpda ARGS writing into a pipe that
# is read slowly, sends SIGNAL while it waits to write, reads the rest, and
# passes when nlpda exits with STATUS and its output ends with a whole line
# (for json and jsonl, every line is JSON).
interrupt() {
  local signal="$1" want="$2" status child
  shift 2
  mkfifo "$work/fifo"
  local input=/dev/null
  [ -e "$work/stdin" ] && input="$work/stdin"
  nlpda "$@" <"$input" >"$work/fifo" 2>"$work/err" &
  local runner=$!
  exec 3<"$work/fifo"
  head -c 65536 <&3 >"$work/out"
  sleep 0.2  # the pipe fills again: the host waits to write
  # The host itself: the child of time (or of timeout) that the runner started.
  child="$(pgrep -P "$runner")"
  while [ -n "$child" ] && [ "$(ps -o comm= -p "$child")" != "nlpda" ]; do child="$(pgrep -P "$child")"; done
  [ -n "$child" ] && kill "-$signal" "$child"
  cat <&3 >>"$work/out"
  exec 3<&-
  wait "$runner"
  status="$(cat "$work/status" 2>/dev/null || echo "?")"
  report "$status" "nlpda $* | slow reader; kill -$signal"
  if [ "$status" != "$want" ]; then
    echo "FAIL: exit $status, expected $want"
    return 1
  fi
  if [ -s "$work/out" ] && [ "$(tail -c 1 "$work/out" | od -An -tx1 | tr -d ' ')" != "0a" ]; then
    echo "FAIL: the output ends inside a line"
    return 1
  fi
  if grep -qE -- '--format json|jsonl' <<<"$*" &&
     ! perl -MJSON::PP -ne 'eval { decode_json($_) } or die "not JSON: $_"' "$work/out" 2>/dev/null; then
    echo "FAIL: a line is not JSON"
    return 1
  fi
  return 0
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
    expect 0 "# 1: Kom du?" "-" 'nlpda --no-g2p -f "$in"'
    ;;
  utf16be_file)
    printf '\xfe\xff\0K\0o\0m\0 \0d\0u\0?\0\n' >"$in"
    expect 0 "# 1: Kom du?" "-" 'nlpda --no-g2p -f "$in"'
    ;;
  utf16_ssml)
    printf '<speak>Kom <break time="1s"/>du?</speak>\n' | iconv -f UTF-8 -t UTF-16 >"$in"
    expect 0 '"tag":"break","time":"1s"' "-" 'nlpda --no-g2p --format json -f "$in"'
    ;;
  utf16_long_file)
    repeat "$SENTENCES" "$((TEN_MB / ${#SENTENCES}))" | iconv -f UTF-8 -t UTF-16 >"$in"
    run "spiste" --no-g2p -f "$in"
    ;;
  utf16_lone_surrogate)
    printf '\xff\xfeK\0o\0\x00\xd8m\0\n\0' >"$in"
    expect 2 "" "input:1:3: invalid UTF-16LE at byte offset 6" 'nlpda --no-g2p -f "$in"'
    ;;
  utf16_odd_length)
    printf '\xff\xfeH\0e\0j\0.\0\n\0K\0o' >"$in"
    expect 2 "# 1: Hej." "input:2:2: invalid UTF-16LE at byte offset 14" 'nlpda --no-g2p -f "$in"'
    ;;
  latin1_file)
    printf 'Hej med dig.\n\xc6bler, \xf8l og \xe5en.\n' >"$in"
    expect 0 "# 2: Æbler, øl og åen." "-" 'nlpda --no-g2p --encoding latin1 -f "$in"'
    ;;
  latin1_without_encoding)
    printf 'Hej med dig.\n\xc6bler, \xf8l og \xe5en.\n' >"$in"
    expect 2 "# 1: Hej med dig." "input:2:1: invalid UTF-8 at byte offset 13" 'nlpda --no-g2p -f "$in"'
    ;;
  windows1252_undefined)
    printf 'Hej med dig.\nKom \x81 nu.\n' >"$in"
    expect 2 "# 1: Hej med dig." "input:2:5: invalid windows-1252 at byte offset 17" \
      'nlpda --no-g2p --encoding windows-1252 -f "$in"'
    ;;
  unknown_encoding)
    expect 2 "" "nlpda: --encoding \"klingon\" is not an encoding iconv knows" 'nlpda --encoding klingon hej'
    ;;
  keep_going_file)
    printf 'Hej.\n%s' "$BAD_UTF8" >"$in"
    expect 2 $'# 1: Hej.\nost.' "input:2:5: invalid UTF-8 at byte offset 9, replaced by U+FFFD" \
      'nlpda --no-g2p --keep-going -f "$in"' || exit 1
    grep -qF "input: 13 invalid byte sequences replaced by U+FFFD" "$work/err" ||
      { echo "FAIL: no closing count"; exit 1; }
    ;;
  keep_going_ssml)
    printf '<speak>%s</speak>' "$BAD_UTF8" >"$in"
    expect 2 "ost." "input:1:12: invalid UTF-8 at byte offset 11, replaced by U+FFFD" \
      'nlpda --no-g2p --keep-going -f "$in"'
    ;;
  keep_going_junk)
    junk "$ONE_MB" >"$in"
    expect 2 "" "invalid byte sequences replaced by U+FFFD (the first 20 listed)" \
      'nlpda --no-g2p --keep-going -f "$in"' || exit 1
    replaced="$(grep -c 'replaced by U+FFFD$' "$work/err")"
    [ "$replaced" = 20 ] || { echo "FAIL: $replaced replacements listed, not 20"; exit 1; }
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
  jsonl_full_disk)
    echo "$LEGAL_LEN_REQUEST" >"$work/stdin"
    expect 3 "" "nlpda: cannot write output: No space left on device" \
      'nlpda jsonl <"$work/stdin" >/dev/full'
    ;;
  jsonl_stdout_closed)
    echo "$LEGAL_LEN_REQUEST" >"$work/stdin"
    expect 3 "" "nlpda: cannot write output: Bad file descriptor" 'CLOSED=1 nlpda jsonl <"$work/stdin"'
    ;;
  jsonl_reader_gone)
    yes "$LEGAL_LEN_REQUEST" | head -n 300000 >"$work/stdin"
    expect 141 '{"result":3}' "-" 'trap "" PIPE; nlpda jsonl <"$work/stdin" | head -n 1'
    ;;
  table_full_disk)
    expect 3 "" "nlpda: cannot write output: No space left on device" 'nlpda --no-g2p "Hej med dig." >/dev/full'
    ;;
  ipa_full_disk)
    expect 3 "" "nlpda: cannot write output: No space left on device" \
      'nlpda --no-g2p --format ipa "Hej med dig." >/dev/full'
    ;;
  json_full_disk)
    expect 3 "" "nlpda: cannot write output: No space left on device" \
      'nlpda --no-g2p --format json "Hej med dig." >/dev/full'
    ;;
  jobs_full_disk)
    repeat "$SENTENCES" 2000 >"$in"
    expect 3 "" "nlpda: cannot write output: No space left on device" \
      'nlpda --no-g2p --jobs 4 -f "$in" >/dev/full'
    ;;
  text_stdout_closed)
    expect 3 "" "nlpda: cannot write output: Bad file descriptor" 'CLOSED=1 nlpda --no-g2p "Hej med dig."'
    ;;
  text_reader_gone)
    repeat "$SENTENCES" 20000 >"$in"
    expect 141 "" "-" 'trap "" PIPE; nlpda --no-g2p --format ipa -f "$in" | head -n 1'
    ;;
  help_full_disk)
    expect 3 "" "nlpda: cannot write output: No space left on device" 'nlpda --help >/dev/full'
    ;;
  version_full_disk)
    expect 3 "" "nlpda: cannot write output: No space left on device" 'nlpda --version >/dev/full'
    ;;
  jsonl_stdin_directory)
    expect 2 "" "nlpda: <stdin>: cannot be read: Is a directory" 'nlpda jsonl </'
    ;;
  jsonl_stdin_closed)
    expect 2 "" "nlpda: <stdin>: cannot be read: Bad file descriptor" 'CLOSED=0 nlpda jsonl'
    ;;
  text_stdin_directory)
    expect 2 "" "nlpda: <stdin>: cannot be read: Is a directory" 'nlpda --no-g2p </'
    ;;
  ssml_nul_reference)
    expect 2 "" "<text>:1:12: malformed SSML: the reference &#0; names a character XML does not allow" \
      "nlpda --no-g2p --format ipa '<speak>Hej &#0; med dig</speak>'"
    ;;
  ssml_nul_reference_in_digits)
    expect 2 "" "<text>:1:40: malformed SSML: the reference &#0;" \
      "nlpda --no-g2p '<speak><say-as interpret-as=\"digits\">12&#0;34</say-as></speak>'"
    ;;
  ssml_nul_reference_in_ph)
    expect 2 "" "malformed SSML: the reference &#0;" \
      "nlpda --no-g2p '<speak><phoneme ph=\"ha&#0;j\">hej</phoneme></speak>'"
    ;;
  ssml_surrogate_reference)
    expect 2 "" "<text>:1:24: malformed SSML: the reference &#xD800;" \
      "nlpda --no-g2p '<speak><sub alias=\"Hans&#xD800;Christian\">H.C.</sub></speak>'"
    ;;
  ssml_beyond_unicode_reference)
    expect 2 "" "malformed SSML: the reference &#x110000;" "nlpda --no-g2p '<speak>Hej &#x110000; du</speak>'"
    ;;
  ssml_noncharacter_reference)
    expect 2 "" "malformed SSML: the reference &#xFFFE;" "nlpda --no-g2p '<speak>Hej &#xFFFE; du</speak>'"
    ;;
  ssml_control_reference)
    expect 2 "" "malformed SSML: the reference &#x1;" "nlpda --no-g2p '<speak>Hej &#x1; du</speak>'"
    ;;
  ssml_raw_nul)
    printf '<speak>Hej\0 med dig</speak>' >"$in"
    expect 2 "" "input:1:11: malformed SSML: character U+0000 is not allowed in XML" 'nlpda --no-g2p -f "$in"'
    ;;
  jsonl_nul_in_text)
    printf '%s\n' '{"op":"legal_len","text":"Hej\u0000du"}' >"$work/stdin"
    expect 0 '{"error":"\"text\" holds U+0000, which would end the text early"}' "-" \
      'nlpda jsonl <"$work/stdin"'
    ;;
  ssml_long_text)
    { printf '<speak>'; repeat "a " "$ONE_MB"; printf '</speak>'; } >"$in"
    expect 0 "# 2: a a a" "-" 'nlpda --no-g2p -f "$in"'
    ;;
  ssml_many_breaks)
    { printf '<speak><s>Hej '; repeat '<break/>' 1000000; printf ' du</s></speak>'; } >"$in"
    expect 0 "# 400: " "-" 'nlpda --no-g2p -f "$in"'
    ;;
  ssml_too_much_markup)
    { printf '<speak><s>Hej '; repeat '<break/>' 1100000; printf ' du</s></speak>'; } >"$in"
    expect 2 "" "input:1:8388607: more than 1048576 elements and other markup" 'nlpda --no-g2p -f "$in"'
    ;;
  ssml_long_alias)
    { printf '<speak><sub alias="'; repeat "hans " "$((ONE_MB / 5))"; printf '">H.C.</sub></speak>'; } >"$in"
    expect 2 "" "input:1:8: <sub> alias longer than 16384 bytes" 'nlpda --no-g2p -f "$in"'
    ;;
  jsonl_many_daughters)
    {
      printf '{"op":"steps","tree":{"features":{"xml:lang":"da-DK"},"daughters":['
      repeat '{},' 999999
      printf '{}]},"steps":["token2word"]}\n'
    } >"$work/stdin"
    expect 0 '{"error":"more than 262144 JSON values and keys"}' "-" 'nlpda jsonl <"$work/stdin"'
    ;;
  jsonl_steps_growth)
    {
      printf '{"op":"steps","tree":{"features":{"xml:lang":"da-DK"},"daughters":[{"features":{"tag":"token","type":"digit"},"daughters":[{"features":{"text":"'
      repeat 7 37000
      printf '"}}]}]},"steps":["token2word","word2phrase","word2phone"],"lexicon":{"syv":"%s"}}\n' "$(repeat "s a1 " 128)"
      printf '{"op":"steps","tree":{"features":{"xml:lang":"da-DK"},"daughters":[{"features":{"tag":"token","type":"digit"},"daughters":[{"features":{"text":"'
      repeat 7 37000
      printf '"}}]}]},"steps":["token2word","word2phrase","word2phone"],"lexicon":{"syv":"s y1 v"}}\n'
    } >"$work/stdin"
    expect 0 '{"error":"the steps could make more than 262144 items' "-" 'nlpda jsonl <"$work/stdin"'
    ;;
  jsonl_long_converter_text)
    { printf '{"op":"read","reader":"xnd","text":"'; repeat 7 "$ONE_MB"; printf '"}\n'; } >"$work/stdin"
    expect 0 '{"error":"\"text\" longer than 16384 bytes"}' "-" 'nlpda jsonl <"$work/stdin"'
    ;;
  rules_growth)
    { printf 'a\t'; repeat "b " 500; printf '\n'; } >"$work/rules"
    repeat "a " 1000 >"$in"
    expect 0 "(no pronunciation)" "the rules would make" 'nlpda --no-g2p --verbose --rules "$work/rules" -f "$in"'
    ;;
  rules_growth_line)
    { printf 'a\t'; repeat "b " 5000; printf '\n'; } >"$work/rules"
    expect 2 "" "rules:1: line longer than 1024 bytes" 'nlpda --no-g2p --rules "$work/rules" "a a a"'
    ;;
  table_long_words)
    perl -e 'for (1..30) { print "b" x 8000, " ", "a " x 3999, "a.\n" }' >"$in"
    expect 0 "$(repeat b 39)…  -" "-" 'nlpda --no-g2p --jobs 4 -f "$in"'
    ;;
  lexicon_nul_in_word)
    printf 'hus\th u: ! s\nho\0s\th o s\n' >"$work/lexicon"
    expect 2 "" "lexicon:2:3: NUL byte" 'nlpda --no-g2p --lexicon "$work/lexicon" hus'
    ;;
  lexicon_nul_in_pronunciation)
    printf 'hus\th u: !\0 s\n' >"$work/lexicon"
    expect 2 "" "lexicon:1:11: NUL byte" 'nlpda --no-g2p --lexicon "$work/lexicon" hus'
    ;;
  lexicon_dev_zero)
    expect 2 "" "/dev/zero:1:1: NUL byte" 'nlpda --no-g2p --lexicon /dev/zero hus'
    ;;
  lexicon_missing)
    expect 2 "" "missing.tsv: cannot be opened: No such file or directory" \
      'nlpda --no-g2p --lexicon "$work/missing.tsv" hus'
    ;;
  rules_missing)
    expect 2 "" "missing.tsv: cannot be opened: No such file or directory" \
      'nlpda --no-g2p --rules "$work/missing.tsv" hus'
    ;;
  rules_directory)
    expect 2 "" ": is a directory" 'nlpda --no-g2p --rules "$work" hus'
    ;;
  lexicon_tone_on_consonant)
    printf 'hus\th1 u: ! s\n' >"$work/lexicon"
    expect 2 "" "lexicon:1: bad pronunciation: tone digit on \"h\", which is no vowel" \
      'nlpda --no-g2p --lexicon "$work/lexicon" hus'
    ;;
  lexicon_stod_on_silence)
    printf 'hus\th u: SIL ! s\n' >"$work/lexicon"
    expect 2 "" "lexicon:1: bad pronunciation: stød mark \"!\" on silence" \
      'nlpda --no-g2p --lexicon "$work/lexicon" hus'
    ;;
  sigterm_slow_reader)
    repeat "$SENTENCES" 20000 >"$in"
    interrupt TERM 143 --no-g2p --format json -f "$in"
    ;;
  sigint_slow_reader)
    repeat "$SENTENCES" 20000 >"$in"
    interrupt INT 130 --no-g2p --format ipa -f "$in"
    ;;
  sigint_jobs_slow_reader)
    repeat "$SENTENCES" 20000 >"$in"
    interrupt INT 130 --no-g2p --jobs 4 --format json -f "$in"
    ;;
  sigterm_jsonl_slow_reader)
    yes "$LEGAL_LEN_REQUEST" | head -n 300000 >"$work/stdin"
    interrupt TERM 143 jsonl
    ;;
  sigint_waiting_for_input)
    mkfifo "$work/input_fifo"
    nlpda --no-g2p <"$work/input_fifo" >"$work/out" 2>"$work/err" &
    runner=$!
    exec 4>"$work/input_fifo"
    printf 'Hej. ' >&4
    sleep 0.3
    child="$(pgrep -P "$runner")"
    while [ -n "$child" ] && [ "$(ps -o comm= -p "$child")" != "nlpda" ]; do child="$(pgrep -P "$child")"; done
    kill -INT "$child"
    wait "$runner"
    exec 4>&-
    status="$(cat "$work/status")"
    report "$status" "printf 'Hej. ' | (stays open) nlpda --no-g2p; kill -INT"
    [ "$status" = 130 ] && grep -qF "# 1: Hej." "$work/out" || { echo "FAIL: exit $status, expected 130 after the first utterance"; exit 1; }
    ;;
  ssml_danish_tags)
    lexicon_line hej "h a1 j" >"$work/lexicon"
    lexicon_line dig "d A1 j" >>"$work/lexicon"
    expect 0 $'"xml:lang":"da-DK","xml:lang-written":"DA-dk"\n"tag":"lang","xml:lang":"da-DK","xml:lang-written":"da"\nˈhæj ˈd̥ɑj' "-" \
      "nlpda --no-g2p --format json --lexicon \"\$work/lexicon\" '<speak xml:lang=\"DA-dk\">Hej <lang xml:lang=\"da\">dig</lang></speak>'; nlpda --no-g2p --format ipa --lexicon \"\$work/lexicon\" '<speak xml:lang=\"DA-dk\">Hej <lang xml:lang=\"da\">dig</lang></speak>'"
    ;;
  dash_is_stdin)
    printf 'Hej med dig.\n' >"$work/stdin"
    expect 0 "# 1: Hej med dig." "-" 'nlpda --no-g2p - <"$work/stdin"'
    ;;
  rules_twice)
    printf 'kl.\tklokken\n' >"$work/rules1"
    printf 'ca.\tcirka\nkl.\tklokka\n' >"$work/rules2"
    expect 0 $'⟨klokka⟩\n⟨cirka⟩' "-" \
      'nlpda --no-g2p --format ipa --rules "$work/rules1" --rules "$work/rules2" "Vi ses kl. 10, ca. 5 min."'
    ;;
  g2p_long_word)
    perl -e 'srand(7); print join("", map { ("a".."z")[int(rand(26))] } 1..300), "\n"' >"$in"
    expect 0 "(no pronunciation)" "-" 'nlpda -f "$in"'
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

#!/usr/bin/env bash
# compare.sh NLPDA REQUESTS EXPECTED
# Pipes REQUESTS through `NLPDA jsonl` and compares its answers with EXPECTED
# line by line; prints every line that differs with the request behind it.
set -uo pipefail
nlpda="$1" requests="$2" expected="$3"

actual="$(mktemp)"
trap 'rm -f "$actual"' EXIT
timeout 120 "$nlpda" jsonl <"$requests" >"$actual"
status=$?

# Blank request lines get no answer, so the n-th answer belongs to the n-th
# request that is not blank.
mapfile -t asked < <(grep -a -v -E $'^[ \t\r]*$' "$requests")
mapfile -t want <"$expected"
mapfile -t got <"$actual"

lines=${#want[@]}
[ ${#got[@]} -gt "$lines" ] && lines=${#got[@]}
differ=0
for ((i = 0; i < lines; i++)); do
  if [ "${want[i]-<no answer>}" != "${got[i]-<no answer>}" ]; then
    differ=$((differ + 1))
    request="${asked[i]-<no request>}"
    [ ${#request} -gt 300 ] && request="${request:0:300}..."
    printf 'answer %d differs\n  request:  %s\n  expected: %s\n  got:      %s\n' \
      $((i + 1)) "$request" "${want[i]-<no answer>}" "${got[i]-<no answer>}"
  fi
done

echo "${#got[@]} answers to ${#asked[@]} requests, ${#want[@]} expected, ${differ} differ"
if [ "$status" -ne 0 ]; then
  echo "nlpda jsonl exited with status ${status}"
  exit 1
fi
[ "$differ" -eq 0 ]

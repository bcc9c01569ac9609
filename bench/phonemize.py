#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""nlpda.phonemize over the lines of a file, timed as `nlpda -f` is: from
reading the file (the front end made, its lexicon read) to the last line's
IPA in memory. Prints "seconds=S lines=L" for bench/run.sh.

    NLPDA_LIBRARY=build/tools/nlpda/libnlpda.so.0 PYTHONPATH=python \\
        bench/phonemize.py FILE LEXICON JOBS
"""
import sys
import time

import nlpda


def main(path, lexicon, jobs):
    started = time.perf_counter()
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()  # after the last line feed
    with nlpda.FrontEnd(lexicon=lexicon, jobs=jobs) as front_end:
        result = front_end.phonemize(lines)
    seconds = time.perf_counter() - started
    if len(result) != len(lines):
        sys.exit(f"phonemize gave {len(result)} lines for {len(lines)}")
    print(f"seconds={seconds:.3f} lines={len(lines)}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))

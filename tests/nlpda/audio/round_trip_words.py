#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the round trip's word list: the most frequent words of the benchmark
corpus whose pronunciation came from the espeak-ng fallback.

    tests/nlpda/audio/round_trip_words.py [--nlpda build/tools/nlpda/nlpda]
        [--corpus build/bench-data/corpus.txt] [--count 50] > round_trip_words.tsv

The corpus is the one bench/run.sh renders from Debian's manpages-da. nlpda
runs over it without a lexicon, so that every pronunciation the front end has
comes from the fallback; a word counts where the module built syllables for
it (a word the fallback had nothing for has none). Words are counted as the
module named them, which is what the fallback was asked; ties go by code
point order, so the list is the same on every run.
"""
import argparse
import collections
import json
import subprocess
import sys


def words_with_syllables(node, counts):
    features = node["features"]
    if features.get("tag") == "word":
        if any(d["features"].get("tag") == "syllable" for d in node["daughters"]):
            counts[features["name"]] += 1
        return
    for daughter in node["daughters"]:
        words_with_syllables(daughter, counts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--nlpda", default="build/tools/nlpda/nlpda")
    parser.add_argument("--corpus", default="build/bench-data/corpus.txt")
    parser.add_argument("--count", type=int, default=50)
    args = parser.parse_args()
    run = subprocess.run([args.nlpda, "--format", "json", "-f", args.corpus],
                         check=True, stdout=subprocess.PIPE, text=True)
    counts = collections.Counter()
    for line in run.stdout.splitlines():
        words_with_syllables(json.loads(line)["tree"], counts)
    ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0]))
    out = sys.stdout
    out.write("# The %d most frequent words of the benchmark corpus whose pronunciation\n" % args.count)
    out.write("# came from the espeak-ng fallback, with their counts; made by\n")
    out.write("# tests/nlpda/audio/round_trip_words.py.\n")
    for word, count in ranked[:args.count]:
        out.write("%s\t%d\n" % (word, count))


if __name__ == "__main__":
    main()

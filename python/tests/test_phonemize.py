# SPDX-License-Identifier: GPL-3.0-or-later
"""phonemize: one output per input line, always, and the command line's IPA."""

import io

import pytest

import nlpda

LONG_WORDS = 5000


def test_one_output_per_line_with_empty_long_and_punctuation_lines():
    long_line = " ".join(["hunden", "løber", "og", "katten", "sover."] * (LONG_WORDS // 5))
    lines = ["", "Kom du 3. maj?", "", "   ", "...", "!?!", long_line, "", "— « » —", "Hej.", "", ""]
    result = nlpda.phonemize(lines)
    assert len(result) == len(lines)
    for line, ipa in zip(lines, result):
        assert "\n" not in ipa
        if not line.strip() or not any(c.isalnum() for c in line):
            assert ipa == "", line
        else:
            assert ipa != "", line
    # The long line is past the utterance limit and run in pieces, yet one line, every word in it.
    assert len(long_line.encode()) > 16 * 1024
    assert result[6].count("ˈhuˀ.nən̚") == LONG_WORDS // 5
    assert result[1] == nlpda.phonemize(["Kom du 3. maj?"])[0]


def test_no_lines_and_only_empty_lines():
    assert nlpda.phonemize([]) == []
    assert nlpda.phonemize([""]) == [""]
    assert nlpda.phonemize(["", "", ""]) == ["", "", ""]


def test_a_line_feed_inside_a_line_is_a_blank_and_a_file_object_is_lines():
    assert nlpda.phonemize(["Kom du\n3. maj?"]) == nlpda.phonemize(["Kom du 3. maj?"])
    assert nlpda.phonemize(io.StringIO("Kom du 3. maj?\n\nHej.\n")) == nlpda.phonemize(["Kom du 3. maj?", "", "Hej."])
    assert nlpda.phonemize(line for line in ["Hej.", ""]) == nlpda.phonemize(["Hej.", ""])


def test_the_same_ipa_as_the_command_line_for_every_line(fixture_lines, run_nlpda):
    from conftest import DATA

    expected = run_nlpda("--lines", "--format", "ipa", "-f", str(DATA / "lines.txt")).split("\n")[:-1]
    assert nlpda.phonemize(fixture_lines) == expected
    for jobs in (1, 3):
        assert nlpda.phonemize(fixture_lines, jobs=jobs) == expected


def test_a_lexicon_wins_over_the_fallback(lexicon_path, run_nlpda):
    from_file = nlpda.phonemize(["Kom du 3. maj?"], lexicon=lexicon_path)
    assert from_file == run_nlpda("--format", "ipa", "--lexicon", str(lexicon_path), "Kom du 3. maj?").split("\n")[:1]
    in_memory = nlpda.phonemize(["Kom du 3. maj?"], lexicon={"kom": "k C1 m !", "du": "d u1", "maj": "m A1 j !"})
    assert in_memory == from_file
    # Entries come after the files and win; "du" becomes tone 2 here.
    both = nlpda.phonemize(["du"], lexicon=[lexicon_path, ("du", "d u2")])
    assert both == ["ˌd̥u ‖"]


def test_jobs_give_the_same_lines_in_the_same_order(fixture_lines):
    many = fixture_lines * 4000  # past the lines phonemize hands the library at a time
    assert nlpda.phonemize(many, jobs=4) == nlpda.phonemize(many, jobs=1)
    assert nlpda.phonemize(many, jobs=0) == nlpda.phonemize(many)


def test_the_settings_are_the_command_lines(run_nlpda):
    line = "Den 3. maj kl. 10."
    for settings, options in [({}, []), ({"normalise": False}, ["--no-normalise"]),
                              ({"phone_separator": " ", "word_separator": " | "},
                               ["--phone-separator", " ", "--word-separator", " | "])]:
        assert nlpda.phonemize([line], **settings) == run_nlpda("--lines", "--format", "ipa", *options, line).split("\n")[:1]
    assert nlpda.phonemize([line], normalise=False) != nlpda.phonemize([line])


def test_one_string_is_refused_with_a_hint():
    with pytest.raises(TypeError, match="list"):
        nlpda.phonemize("Kom du 3. maj?")

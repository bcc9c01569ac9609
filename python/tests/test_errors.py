# SPDX-License-Identifier: GPL-3.0-or-later
"""Errors: InputError with the message and its place, the others as Python's own."""

import os
import subprocess
import sys

import pytest

import nlpda


def raised(call):
    with pytest.raises(nlpda.InputError) as caught:
        call()
    return caught.value


def test_invalid_utf8_names_the_line_and_column():
    # A lone surrogate goes to the library as the bytes it stands for.
    error = raised(lambda: nlpda.phonemize(["Kom du.", "", "Hej \udcff med dig"]))
    assert (error.file, error.line, error.column) == ("<text>", 3, 5)
    assert error.message.startswith("<text>:3:5: invalid UTF-8") and str(error) == error.message


def test_the_line_is_counted_in_the_whole_list_however_it_is_handed_on():
    lines = ["Hej."] * 200_000
    lines[150_000] = "Hej \udcff."
    for jobs in (1, 2):
        error = raised(lambda: nlpda.phonemize(lines, jobs=jobs))
        assert (error.line, error.column) == (150_001, 5) and error.message.startswith("<text>:150001:5: ")


@pytest.mark.parametrize(
    "lexicon, where, what",
    [
        ({"maj": "m A9 j"}, ("<lexicon entries>", 1), "bad pronunciation"),
        ([("du", "d u1"), ("to ord", "t o1")], ("<lexicon entries>", 2), "white space in the word"),
        ({"du": ""}, ("<lexicon entries>", 1), "bad pronunciation"),
        ({"x\ty": "d u1"}, ("<lexicon entries>", 1), "more than one TAB"),
    ],
)
def test_a_lexicon_entry_is_checked_as_a_file_line_is(lexicon, where, what):
    error = raised(lambda: nlpda.FrontEnd(lexicon=lexicon))
    assert (error.file, error.line) == where and what in error.message


def test_entries_a_file_cannot_hold_are_refused_at_once():
    assert "line feed" in raised(lambda: nlpda.FrontEnd(lexicon={"a\nb": "d u1"})).message
    assert "'#'" in raised(lambda: nlpda.FrontEnd(lexicon={"#du": "d u1"})).message


def test_a_lexicon_file_names_its_line(tmp_path):
    path = tmp_path / "mine.tsv"
    path.write_text("# comment\nkom\tk C1 m !\nmaj\n", "utf-8")
    error = raised(lambda: nlpda.FrontEnd(lexicon=path))
    assert (error.file, error.line) == (str(path), 3)
    assert "cannot be opened" in raised(lambda: nlpda.FrontEnd(lexicon=tmp_path / "none.tsv")).message


def test_markup_that_is_not_well_formed_names_line_and_column():
    error = raised(lambda: nlpda.analyse("<speak>\nHej <break time='1s'>\n</speak>"))
    assert error.file == "<text>" and error.line >= 2 and error.column > 0


def test_wrong_calls_are_python_errors():
    with pytest.raises(ValueError):
        nlpda.FrontEnd(jobs=-1)
    with pytest.raises(ValueError):
        nlpda.FrontEnd(jobs=257)
    with pytest.raises(TypeError):
        nlpda.FrontEnd(lexicon=[[("a", "b")]])
    front_end = nlpda.FrontEnd()
    front_end.close()
    with pytest.raises(ValueError, match="closed"):
        front_end.phonemize(["Hej"])
    with pytest.raises(ValueError, match="format"):
        nlpda.FrontEnd().render("Hej", format="xml")


def test_a_missing_library_says_how_to_build_it():
    environment = dict(os.environ, NLPDA_LIBRARY="/nonexistent/libnlpda.so.0")
    done = subprocess.run([sys.executable, "-c", "import nlpda"], capture_output=True, text=True, env=environment)
    assert done.returncode != 0
    assert "ImportError" in done.stderr and "cmake --build build --target libnlpda" in done.stderr

# SPDX-License-Identifier: GPL-3.0-or-later
"""The front end object over libnlpda: made once, used for many texts."""

import ctypes
import json
import os
import threading
from collections import deque
from collections.abc import Mapping
from concurrent.futures import ThreadPoolExecutor

from . import _library
from ._errors import InputError, NlpdaError

_lib = _library.load()

# What the front end's text is encoded with: a lone surrogate passes as the
# bytes it stands for, which the library then refuses as invalid UTF-8 with
# its line and column, as it refuses any other.
_ENCODING_ERRORS = "surrogatepass"
_LINE_FEED = "\n"
# Past this many lines, phonemize hands the library this many at a time, on
# a thread of its own, while the calling thread makes the text of the next
# lines and the strings of the last: in Python those take about a seventh of
# the library's time at one job for the same lines, and would add to it.
_CHUNK_LINES = 1 << 16
_CHUNKS_AHEAD = 2


def _raise_last_error(status):
    error = _lib.nlpda_last_error().contents
    message = (error.message or b"").decode("utf-8", "replace")
    if status == _library.ERROR_INPUT:
        raise InputError(message, (error.file or b"").decode("utf-8", "replace"), error.line, error.column)
    if status == _library.ERROR_ARGUMENT:
        raise ValueError(message)
    if status == _library.ERROR_MEMORY:
        raise MemoryError(message)
    raise NlpdaError(message)


def _check(status):
    if status != _library.OK:
        _raise_last_error(status)


def _path(value):
    return os.fsencode(os.fspath(value))


def _lexicon_sources(lexicon):
    """(files, entries) from a path, a mapping of word to pronunciation, a
    (word, pronunciation) pair, or a list of those."""
    files, entries = [], []

    def take(item, nested):
        if isinstance(item, (str, bytes, os.PathLike)):
            files.append(os.fspath(item))
        elif isinstance(item, Mapping):
            entries.extend(item.items())
        elif isinstance(item, tuple) and len(item) == 2 and all(isinstance(part, str) for part in item):
            entries.append(item)
        elif not nested:
            for inner in item:
                take(inner, True)
        else:
            raise TypeError(f"a lexicon is a path, a mapping of word to pronunciation or a (word, pronunciation) "
                            f"pair, or a list of those; not {item!r}")

    if lexicon is not None:
        take(lexicon, False)
    return tuple(files), tuple(entries)


def _rules_sources(rules):
    if rules is None:
        return ()
    if isinstance(rules, (str, bytes, os.PathLike)):
        return (os.fspath(rules),)
    return tuple(os.fspath(path) for path in rules)


class _Settings:
    """What a FrontEnd is made from, hashable, so that front ends with the
    same settings can be shared."""

    __slots__ = ("lexicon_files", "lexicon_entries", "rules", "fallback", "normalise", "phone_separator",
                 "word_separator", "jobs")

    def __init__(self, *, lexicon=None, rules=None, fallback=True, normalise=True, phone_separator=None,
                 word_separator=" ", jobs=1):
        self.lexicon_files, self.lexicon_entries = _lexicon_sources(lexicon)
        self.rules = _rules_sources(rules)
        self.fallback = bool(fallback)
        self.normalise = bool(normalise)
        self.phone_separator = "" if phone_separator is None else str(phone_separator)
        self.word_separator = str(word_separator)
        if not isinstance(jobs, int) or isinstance(jobs, bool) or jobs < 0:
            raise ValueError(f"jobs must be a number of threads, 0 for one per core; not {jobs!r}")
        self.jobs = jobs

    def key(self):
        return tuple(getattr(self, name) for name in self.__slots__)

    def make(self, format_name, ssml):
        """A new handle of the library's front end for this format."""
        options = _lib.nlpda_options_new()
        if not options:
            raise MemoryError("nlpda: out of memory")
        try:
            for path in self.lexicon_files:
                _check(_lib.nlpda_options_add_lexicon_file(options, _path(path)))
            for word, pronunciation in self.lexicon_entries:
                _check(_lib.nlpda_options_add_lexicon_entry(options, word.encode(), pronunciation.encode()))
            for path in self.rules:
                _check(_lib.nlpda_options_add_rules_file(options, _path(path)))
            _check(_lib.nlpda_options_set_fallback(options, self.fallback))
            _check(_lib.nlpda_options_set_normalise(options, self.normalise))
            _check(_lib.nlpda_options_set_phone_separator(options, self.phone_separator.encode()))
            _check(_lib.nlpda_options_set_word_separator(options, self.word_separator.encode()))
            _check(_lib.nlpda_options_set_jobs(options, self.jobs))
            _check(_lib.nlpda_options_set_format(options, _library.FORMATS[format_name]))
            _check(_lib.nlpda_options_set_ssml(options, ssml))
            handle = _lib.nlpda_create(options)
            if not handle:
                _raise_last_error(_lib.nlpda_last_error().contents.status)
            return handle
        finally:
            _lib.nlpda_options_free(options)


def _lines_of(output, count):
    """The IPA lines of the library's output for count lines."""
    result = output.decode("utf-8", "replace").split(_LINE_FEED)
    result.pop()  # after the last line feed
    if len(result) != count:
        raise NlpdaError(f"nlpda: {len(result)} output lines for {count} input lines")
    return result


def _one_line_each(lines):
    """The lines as a list of str, none holding a line feed (one would make
    two lines of it: it is read as the blank it is in the text)."""
    if isinstance(lines, (str, bytes)):
        raise TypeError("phonemize takes a list (or any iterable) of lines, not one string: "
                        "for one text, pass [text] or text.splitlines()")
    return list(lines)


class FrontEnd:
    """The Danish front end, made once from its settings and used for many
    texts: a lexicon (a path to a "word<TAB>pronunciation" file in the
    module's phone alphabet, a mapping of word to pronunciation, or a list of
    those; files first, then entries, later ones win), replacer rules (a path
    or a list), the espeak-ng fallback, normalisation (off: --no-normalise),
    the IPA separators (as --phone-separator and --word-separator) and the
    number of threads.

    A FrontEnd is for one thread at a time (a lock makes a second thread wait);
    separate FrontEnds run at once in separate threads. It is a context manager;
    close() frees it at once, else it is freed with the object."""

    def __init__(self, *, lexicon=None, rules=None, fallback=True, normalise=True, phone_separator=None,
                 word_separator=" ", jobs=1):
        self._settings = _Settings(lexicon=lexicon, rules=rules, fallback=fallback, normalise=normalise,
                                   phone_separator=phone_separator, word_separator=word_separator, jobs=jobs)
        self._handles = {}
        self._lock = threading.Lock()
        # Made now, so that a lexicon or rules file that is wrong is reported here.
        self._handle("ipa", False)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def __del__(self):
        self.close()

    def close(self, _free=_lib.nlpda_free):
        """Frees the library's front ends; the object cannot be used after."""
        handles = getattr(self, "_handles", None)
        if handles is None:
            return
        self._handles = None
        for handle in handles.values():
            _free(handle)  # bound at definition: at exit the module's globals may be gone

    def _handle(self, format_name, ssml):
        if self._handles is None:
            raise ValueError("nlpda: the FrontEnd is closed")
        key = (format_name, ssml)
        handle = self._handles.get(key)
        if handle is None:
            handle = self._handles[key] = self._settings.make(format_name, ssml)
        return handle

    def _run_bytes(self, format_name, ssml, text, cut):
        """The library's output for text (bytes), copied; the caller holds the lock."""
        handle = self._handle(format_name, ssml)
        _check(_lib.nlpda_run(handle, text, len(text), cut, _library.OutputFn(), None))
        length = ctypes.c_size_t()
        output = _lib.nlpda_output(handle, ctypes.byref(length))
        return ctypes.string_at(output, length.value)

    def _run(self, format_name, ssml, text, cut):
        with self._lock:
            return self._run_bytes(format_name, ssml, text, cut).decode("utf-8", "replace")

    def phonemize(self, lines):
        """One IPA string per line, in order: always as many as there are
        lines, an empty line (or one of white space) giving "". Each line is
        one utterance. A line feed inside a line is read as a blank."""
        lines = _one_line_each(lines)
        with self._lock:
            if len(lines) <= _CHUNK_LINES:
                return _lines_of(self._run_lines(lines), len(lines))
            return self._phonemize_in_chunks(lines)

    def _run_lines(self, lines, first_line=1):
        """The library's IPA output (bytes) for the lines; an InputError names
        the line's number counted from first_line."""
        if not lines:
            return b""
        text = _LINE_FEED.join(lines)
        if text.count(_LINE_FEED) != len(lines) - 1:
            text = _LINE_FEED.join(line.replace(_LINE_FEED, " ") for line in lines)
        try:
            return self._run_bytes("ipa", False, (text + _LINE_FEED).encode("utf-8", _ENCODING_ERRORS),
                                   _library.INPUT_LINES)
        except InputError as error:
            raise error.counted_from(first_line) from None

    def _phonemize_in_chunks(self, lines):
        result = []
        pending = deque()
        with ThreadPoolExecutor(max_workers=1, thread_name_prefix="nlpda") as library:
            for begin in range(0, len(lines), _CHUNK_LINES):
                chunk = lines[begin:begin + _CHUNK_LINES]
                pending.append((library.submit(self._run_lines, chunk, begin + 1), len(chunk)))
                if len(pending) > _CHUNKS_AHEAD:
                    future, count = pending.popleft()
                    result += _lines_of(future.result(), count)
            while pending:
                future, count = pending.popleft()
                result += _lines_of(future.result(), count)
        return result

    def analyse(self, text, *, ssml=None):
        """The utterances of text (plain, or SSML when it begins with <speak
        or ssml is true) as the JSON output has them: a list of dicts, each as
        utterance.schema.json describes it."""
        output = self._run("json", bool(ssml), text.encode("utf-8", _ENCODING_ERRORS), _library.INPUT_TEXT)
        return [json.loads(line) for line in output.split(_LINE_FEED) if line]

    def render(self, text, *, format="table", lines=False):
        """What `nlpda --format FORMAT` prints for text, as one string; with
        lines true, every line of text is one utterance and gives one line."""
        if format not in _library.FORMATS:
            raise ValueError(f"format is one of {', '.join(_library.FORMATS)}; not {format!r}")
        cut = _library.INPUT_LINES if lines else _library.INPUT_TEXT
        return self._run(format, False, text.encode("utf-8", _ENCODING_ERRORS), cut)


# One FrontEnd per thread and settings for the module's functions, so that
# a program (or a distributed worker) calling them again and again makes its
# front end once. A few settings are kept; the oldest goes first.
_SHARED_LIMIT = 4
_shared = threading.local()


def shared_front_end(**settings):
    """This thread's FrontEnd for these settings, made at the first call."""
    key = _Settings(**settings).key()
    cache = getattr(_shared, "front_ends", None)
    if cache is None:
        cache = _shared.front_ends = {}
    front_end = cache.pop(key, None)
    if front_end is None:
        front_end = FrontEnd(**settings)
        while len(cache) >= _SHARED_LIMIT:
            cache.pop(next(iter(cache))).close()
    cache[key] = front_end
    return front_end

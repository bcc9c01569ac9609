# SPDX-License-Identifier: GPL-3.0-or-later
"""nlpda: the Danish text-to-speech front end from Python.

    import nlpda
    nlpda.phonemize(["Kom du 3. maj?", "", "Hunden løber."])
    # ['ˈkʰʌm̚ˀ d̥u ˈʦʁɛð.jə ˈmɑjˀ ‖', '', 'ˈhuˀ.nən̚ ˈlœ.b̥ʌ ‖']
    nlpda.analyse("Kom du 3. maj?")[0]["tree"]

A pure-Python package over libnlpda.so.0 (ctypes); see _library for where
the library is looked for.
"""

import json
from importlib import resources

from ._errors import InputError, NlpdaError
from ._front_end import FrontEnd, _lib, shared_front_end

__all__ = ["FrontEnd", "InputError", "NlpdaError", "analyse", "library_version", "phonemize", "schema",
           "shared_front_end", "SCHEMA_VERSION"]

__version__ = "0.1.0"
# The "schema" of the JSON objects analyse returns, as utterance.schema.json has it.
SCHEMA_VERSION = 1


def library_version():
    """The version of the libnlpda loaded."""
    return _lib.nlpda_version().decode()


def phonemize(lines, *, lexicon=None, jobs=1, phone_separator=None, word_separator=" ", normalise=True):
    """One IPA string per line, always as many as there are lines; an empty
    line gives "". Each line is one utterance. Runs on this thread's shared
    FrontEnd for these settings (see shared_front_end)."""
    front_end = shared_front_end(lexicon=lexicon, jobs=jobs, phone_separator=phone_separator,
                                 word_separator=word_separator, normalise=normalise)
    return front_end.phonemize(lines)


def analyse(text, *, ssml=None):
    """The utterances of text as the JSON output has them (see schema())."""
    return shared_front_end().analyse(text, ssml=ssml)


def schema():
    """The JSON Schema of the objects analyse returns."""
    return json.loads(resources.files(__package__).joinpath("utterance.schema.json").read_text("utf-8"))

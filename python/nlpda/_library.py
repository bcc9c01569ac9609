# SPDX-License-Identifier: GPL-3.0-or-later
"""Finding libnlpda and declaring its C calls for ctypes.

The library is looked for, in this order: the file named by the environment
variable NLPDA_LIBRARY; a libnlpda.so.0 beside this package (as a wheel built
with the library copied in has it); the system loader's path (LD_LIBRARY_PATH,
the ld.so cache), as an installed libnlpda.so.0 is found.
"""

import ctypes
import os
from pathlib import Path

ENVIRONMENT_VARIABLE = "NLPDA_LIBRARY"
SONAME = "libnlpda.so.0"
_HOW_TO_BUILD = (
    "build it from the repository with "
    "`cmake -S . -B build -G Ninja && cmake --build build --target libnlpda` "
    "and set NLPDA_LIBRARY=build/tools/nlpda/libnlpda.so.0, or install it "
    "(`cmake --install build --prefix PREFIX`) where the loader finds it"
)

# nlpda_status
OK = 0
ERROR_INPUT = 1
ERROR_ARGUMENT = 2
ERROR_MEMORY = 3
ERROR_INTERNAL = 4
STOPPED = 5

# nlpda_format
FORMATS = {"table": 0, "ipa": 1, "json": 2}
# nlpda_input
INPUT_TEXT = 0
INPUT_LINES = 1


class Error(ctypes.Structure):
    _fields_ = [
        ("status", ctypes.c_int),
        ("message", ctypes.c_char_p),
        ("file", ctypes.c_char_p),
        ("line", ctypes.c_uint64),
        ("column", ctypes.c_uint64),
    ]


OutputFn = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(ctypes.c_char), ctypes.c_size_t)

_P = ctypes.c_void_p
_S = ctypes.c_char_p
_I = ctypes.c_int
# name: (result, arguments)
_CALLS = {
    "nlpda_version": (_S, []),
    "nlpda_last_error": (ctypes.POINTER(Error), []),
    "nlpda_options_new": (_P, []),
    "nlpda_options_free": (None, [_P]),
    "nlpda_options_add_lexicon_file": (_I, [_P, _S]),
    "nlpda_options_add_lexicon_entry": (_I, [_P, _S, _S]),
    "nlpda_options_add_rules_file": (_I, [_P, _S]),
    "nlpda_options_set_fallback": (_I, [_P, _I]),
    "nlpda_options_set_normalise": (_I, [_P, _I]),
    "nlpda_options_set_ssml": (_I, [_P, _I]),
    "nlpda_options_set_format": (_I, [_P, _I]),
    "nlpda_options_set_phone_separator": (_I, [_P, _S]),
    "nlpda_options_set_word_separator": (_I, [_P, _S]),
    "nlpda_options_set_jobs": (_I, [_P, ctypes.c_uint]),
    "nlpda_create": (_P, [_P]),
    "nlpda_free": (None, [_P]),
    "nlpda_run": (_I, [_P, _P, ctypes.c_size_t, _I, OutputFn, _P]),
    "nlpda_run_file": (_I, [_P, _S, _I, OutputFn, _P]),
    "nlpda_output": (ctypes.POINTER(ctypes.c_char), [_P, ctypes.POINTER(ctypes.c_size_t)]),
}


def _candidates():
    named = os.environ.get(ENVIRONMENT_VARIABLE)
    if named:
        return [named], True
    beside = Path(__file__).resolve().parent / SONAME
    return ([str(beside)] if beside.exists() else []) + [SONAME], False


def load():
    """The loaded library with its calls declared; ImportError when none is found."""
    paths, named = _candidates()
    reasons = []
    for path in paths:
        try:
            library = ctypes.CDLL(path)
        except OSError as error:
            reasons.append(f"{path}: {error}")
            continue
        for name, (result, arguments) in _CALLS.items():
            call = getattr(library, name)
            call.restype = result
            call.argtypes = arguments
        return library
    where = f"{ENVIRONMENT_VARIABLE}={paths[0]}" if named else "beside the package or on the loader's path"
    raise ImportError(f"nlpda: libnlpda was not found {where} ({'; '.join(reasons)}); {_HOW_TO_BUILD}")

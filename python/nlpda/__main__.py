# SPDX-License-Identifier: GPL-3.0-or-later
"""`python -m nlpda ARGS...` runs the nlpda command line with ARGS.

The nlpda executable is looked for in this order: the file named by the
environment variable NLPDA_EXECUTABLE; beside the loaded libnlpda (a build
tree has both in build/tools/nlpda/); in ../bin of it (an installed prefix);
on PATH.
"""

import os
import shutil
import sys
from pathlib import Path

from . import _front_end  # noqa: F401  (loads the library, so that it can be found below)

ENVIRONMENT_VARIABLE = "NLPDA_EXECUTABLE"
_EXECUTABLE = "nlpda"


def _loaded_library_dir():
    try:
        with open("/proc/self/maps", encoding="utf-8", errors="replace") as maps:
            for line in maps:
                path = line.split(maxsplit=5)[-1].strip()
                if Path(path).name.startswith("libnlpda.so"):
                    return Path(path).parent
    except OSError:
        pass
    return None


def find_executable():
    named = os.environ.get(ENVIRONMENT_VARIABLE)
    if named:
        return named
    library_dir = _loaded_library_dir()
    if library_dir is not None:
        for candidate in (library_dir / _EXECUTABLE, library_dir.parent / "bin" / _EXECUTABLE):
            if os.access(candidate, os.X_OK):
                return str(candidate)
    return shutil.which(_EXECUTABLE)


def main(argv=None):
    arguments = sys.argv[1:] if argv is None else argv
    executable = find_executable()
    if executable is None:
        sys.stderr.write(f"nlpda: the nlpda executable was not found beside libnlpda nor on PATH; "
                         f"set {ENVIRONMENT_VARIABLE}\n")
        return 1
    sys.stdout.flush()
    os.execv(executable, [executable, *arguments])
    return 1  # not reached: execv replaces the process


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Puts the SPDX line of its part at the top of every tracked source file.

    scripts/spdx.py            adds or corrects the line where it is missing or wrong
    scripts/spdx.py --check    changes nothing; lists the files whose line is
                               missing or wrong and exits with 1 if there are any
    scripts/spdx.py [--check] FILE...   the same for the files named
    scripts/spdx.py --root DIR ...      in another checkout (its tests use one)

The parts and their licences are LICENSE's: the module (src/) and the
utility library (utils/) link nothing but each other and are Apache-2.0;
what links libespeak-ng (GPL-3.0-or-later) is GPL-3.0-or-later: the reference
host (tools/), the benchmarks (bench/), the host's tests (tests/nlpda/),
the fuzz targets on the host (fuzz/targets/, as fuzz/targets.cmake names
them) and python/, which loads the host library. Everything else (build
scripts, the module's own tests and fuzz targets) is Apache-2.0.

C and C++ files get "// SPDX-License-Identifier: ..." as their first line;
shell, Python and CMake files "# SPDX-License-Identifier: ...", after a
"#!" line where there is one. Test data, fuzz inputs and files of no
source language are left alone. Running it twice changes nothing.
"""

import argparse
import pathlib
import re
import subprocess
import sys

APACHE = "Apache-2.0"
GPL = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier:"

DEFAULT_ROOT = pathlib.Path(__file__).resolve().parent.parent

# Folders whose files link the host, and so libespeak-ng.
GPL_FOLDERS = ("tools/", "bench/", "python/", "tests/nlpda/")
# Inputs and expected outputs, never touched.
DATA_FOLDERS = ("fuzz/corpus/", "fuzz/regressions/", "share/", "LICENSES/")
# Of the test data (tests/data/), what is source all the same: the scripts
# that run the cases, and a consumer program and its build.
DATA_SOURCES = (".c", ".cmake", "CMakeLists.txt")

SLASH_COMMENT = (".c", ".cc", ".cpp", ".h", ".hpp")
HASH_COMMENT = (".sh", ".py", ".cmake", ".cmake.in")
HASH_COMMENT_NAMES = ("CMakeLists.txt",)


def host_fuzz_targets(root):
    """The fuzz targets on the host, as fuzz/targets.cmake lists them."""
    targets = root / "fuzz" / "targets.cmake"
    if not targets.exists():
        return set()
    found = re.search(r"set\(NLPDA_FUZZ_HOST_TARGETS([^)]*)\)", targets.read_text(encoding="utf-8"))
    return {f"fuzz/targets/{name}.cpp" for name in found.group(1).split()} if found else set()


def licence_of(path, host_targets):
    if path.startswith(GPL_FOLDERS) or path in host_targets:
        return GPL
    return APACHE


def comment_of(path, first_line):
    """The comment mark the file's language writes, or None when it is no source."""
    name = path.rsplit("/", 1)[-1]
    if path.startswith(DATA_FOLDERS) or (path.startswith("tests/data/") and not name.endswith(DATA_SOURCES)):
        return None
    if name.endswith(SLASH_COMMENT):
        return "//"
    if name.endswith(HASH_COMMENT) or name in HASH_COMMENT_NAMES:
        return "#"
    if "." not in name and first_line.startswith("#!"):
        return "#"  # a script without an extension
    return None


def tracked_files(root):
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=root, check=True, capture_output=True).stdout
    return [name for name in listed.decode("utf-8").split("\0") if name]


def with_spdx(text, line):
    """The text with line as its SPDX line: first, or after a "#!" line; an
    SPDX line already there (where it belongs) is replaced."""
    lines = text.split("\n")
    at = 1 if lines and lines[0].startswith("#!") else 0
    if at < len(lines) and TAG in lines[at]:
        lines[at] = line
    else:
        lines.insert(at, line)
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="change nothing; list the files that are not right")
    parser.add_argument("--root", type=pathlib.Path, default=DEFAULT_ROOT, help="the checkout (default: this one)")
    parser.add_argument("files", nargs="*", help="files relative to the root (default: every tracked file)")
    options = parser.parse_args()

    root = options.root.resolve()
    host_targets = host_fuzz_targets(root)
    wrong = []
    for path in options.files or tracked_files(root):
        file = root / path
        if not file.is_file():
            continue
        try:
            text = file.read_bytes().decode("utf-8")  # as it is: line ends are left alone
        except UnicodeDecodeError:
            continue  # binary: no source
        comment = comment_of(path, text.split("\n", 1)[0])
        if comment is None:
            continue
        line = f"{comment} {TAG} {licence_of(path, host_targets)}"
        fixed = with_spdx(text, line)
        if fixed == text:
            continue
        wrong.append(path)
        if not options.check:
            file.write_bytes(fixed.encode("utf-8"))
    if options.check:
        for path in wrong:
            print(f"{path}: no SPDX line, or not the one of its part", file=sys.stderr)
        return 1 if wrong else 0
    for path in wrong:
        print(f"{path}: SPDX line set")
    return 0


if __name__ == "__main__":
    sys.exit(main())

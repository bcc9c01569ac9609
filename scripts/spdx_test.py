#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Tests of scripts/spdx.py on a checkout of its own: the line each part
gets, where it goes, what is left alone, and that a second run changes
nothing."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "spdx.py"

APACHE_CPP = "// SPDX-License-Identifier: Apache-2.0\n"
GPL_CPP = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
APACHE_HASH = "# SPDX-License-Identifier: Apache-2.0\n"
GPL_HASH = "# SPDX-License-Identifier: GPL-3.0-or-later\n"

# path: (content before, content after)
CASES = {
    "src/words/token_words.cpp": ("// Token to word.\nint x;\n", APACHE_CPP + "// Token to word.\nint x;\n"),
    "utils/plain/tree.h": ("#pragma once\n", APACHE_CPP + "#pragma once\n"),
    "tools/nlpda/main.cpp": ("int main() {}\n", GPL_CPP + "int main() {}\n"),
    "tools/nlpda/CMakeLists.txt": ("add_executable(nlpda)\n", GPL_HASH + "add_executable(nlpda)\n"),
    "bench/run.sh": ("#!/bin/sh\necho\n", "#!/bin/sh\n" + GPL_HASH + "echo\n"),
    "tests/nlpda/run/nlpda_front_end_test.cpp": ("x\n", GPL_CPP + "x\n"),
    "tests/segment_tokenizer_test.cpp": ("x\n", APACHE_CPP + "x\n"),
    "fuzz/targets/ssml.cpp": ("x\n", GPL_CPP + "x\n"),
    "fuzz/targets/readers.cpp": ("x\n", APACHE_CPP + "x\n"),
    "fuzz/targets.cmake": ("set(NLPDA_FUZZ_HOST_TARGETS jsonl ssml)\n",
                           APACHE_HASH + "set(NLPDA_FUZZ_HOST_TARGETS jsonl ssml)\n"),
    "python/nlpda/__init__.py": ("import ctypes\n", GPL_HASH + "import ctypes\n"),
    "scripts/test": ("#!/usr/bin/env bash\nset -e\n", "#!/usr/bin/env bash\n" + APACHE_HASH + "set -e\n"),
    "cmake/nlpdaConfig.cmake.in": ("@PACKAGE_INIT@\n", APACHE_HASH + "@PACKAGE_INIT@\n"),
    "tests/data/cli/run_case.cmake": ("x()\n", APACHE_HASH + "x()\n"),
    "tests/data/install/consumer.c": ("int main(void) {}\n", APACHE_CPP + "int main(void) {}\n"),
    # a wrong line is put right, in place; line ends are kept
    "tools/nlpda/input/byte_source.h": (APACHE_CPP + "#pragma once\r\n", GPL_CPP + "#pragma once\r\n"),
    # left alone: data, fuzz inputs, the examples, files of no source language
    "tests/data/cli/road_ipa.out": ("ˈkʰʌm̚ˀ\n", "ˈkʰʌm̚ˀ\n"),
    "fuzz/corpus/readers/xn_00.cpp": ("12\n", "12\n"),
    "fuzz/regressions/ssml/crash-1": ("#!<speak>\n", "#!<speak>\n"),
    "share/nlpda/eksempel.tsv": ("kom\tk C1 m !\n", "kom\tk C1 m !\n"),
    "README.md": ("# nlpda\n", "# nlpda\n"),
    "utils/libUtils.map": ("{ global: *; };\n", "{ global: *; };\n"),
}


def spdx(root, *arguments):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root), *arguments], capture_output=True,
                          text=True)


class SpdxTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        for path, (before, _) in CASES.items():
            file = self.root / path
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(before.encode("utf-8"))
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)
        subprocess.run(["git", "add", "-A"], cwd=self.root, check=True)

    def tearDown(self):
        self.folder.cleanup()

    def contents(self):
        return {path: (self.root / path).read_bytes().decode("utf-8") for path in CASES}

    def test_each_part_gets_its_line_once(self):
        check = spdx(self.root, "--check")
        self.assertEqual(check.returncode, 1)
        self.assertIn("tools/nlpda/main.cpp: no SPDX line", check.stderr)
        self.assertNotIn("road_ipa.out", check.stderr)
        self.assertEqual(self.contents(), {path: before for path, (before, _) in CASES.items()})  # --check changes nothing

        self.assertEqual(spdx(self.root).returncode, 0)
        self.assertEqual(self.contents(), {path: after for path, (_, after) in CASES.items()})

        again = spdx(self.root)
        self.assertEqual(again.stdout, "")
        self.assertEqual(self.contents(), {path: after for path, (_, after) in CASES.items()})
        self.assertEqual(spdx(self.root, "--check").returncode, 0)


if __name__ == "__main__":
    unittest.main()

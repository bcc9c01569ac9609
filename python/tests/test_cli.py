# SPDX-License-Identifier: GPL-3.0-or-later
"""python -m nlpda runs the command line."""

import subprocess
import sys


def test_python_m_nlpda_is_the_command_line(run_nlpda):
    done = subprocess.run([sys.executable, "-m", "nlpda", "--format", "ipa", "Kom du 3. maj?"], capture_output=True,
                          check=True)
    assert done.stdout.decode() == run_nlpda("--format", "ipa", "Kom du 3. maj?")
    failed = subprocess.run([sys.executable, "-m", "nlpda", "--format", "xml"], capture_output=True, text=True)
    assert failed.returncode == 2 and "unknown --format" in failed.stderr

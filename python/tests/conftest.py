# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests share: the built nlpda executable (NLPDA_EXECUTABLE, set by
CTest beside NLPDA_LIBRARY) and the fixtures in data/."""

import os
import subprocess
from pathlib import Path

import pytest

DATA = Path(__file__).resolve().parent / "data"


@pytest.fixture(scope="session")
def nlpda_executable():
    executable = os.environ.get("NLPDA_EXECUTABLE")
    if not executable:
        pytest.skip("NLPDA_EXECUTABLE is not set")
    return executable


@pytest.fixture(scope="session")
def run_nlpda(nlpda_executable):
    """Runs the nlpda command line; its stdout, checked for exit code 0."""

    def run(*arguments):
        done = subprocess.run([nlpda_executable, *arguments], capture_output=True, check=True)
        return done.stdout.decode("utf-8")

    return run


@pytest.fixture(scope="session")
def fixture_lines():
    return (DATA / "lines.txt").read_text("utf-8").split("\n")[:-1]


@pytest.fixture(scope="session")
def lexicon_path():
    return DATA / "lexicon.tsv"

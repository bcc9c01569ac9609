# SPDX-License-Identifier: GPL-3.0-or-later
"""A file phonemised through Dask's distributed scheduler: a LocalCluster of
worker processes, each with its own FrontEnd, gives what one process gives,
in input order, and a partition whose worker dies is computed again."""

import os
import signal
import time

import pytest

import nlpda

distributed = pytest.importorskip("distributed")

WORKERS = 3
PARTITION_LINES = 200
# Each partition takes at least this long, so that a worker can be killed
# while it holds or works on some.
PARTITION_SECONDS = 0.3


def partitions_of(lines):
    return [lines[at:at + PARTITION_LINES] for at in range(0, len(lines), PARTITION_LINES)]


def phonemize_partition(lines):
    """On a worker: that worker's own FrontEnd (nlpda.phonemize keeps one per thread)."""
    started = time.monotonic()
    result = nlpda.phonemize(lines)
    time.sleep(max(0.0, PARTITION_SECONDS - (time.monotonic() - started)))
    return os.getpid(), result


@pytest.fixture(scope="module")
def lines(fixture_lines):
    return fixture_lines * 100


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=WORKERS, threads_per_worker=1, processes=True,
                                  dashboard_address=None, silence_logs=50) as cluster:
        with distributed.Client(cluster) as connected:
            yield connected


def test_the_cluster_gives_what_one_process_gives_in_order(client, lines):
    futures = client.map(phonemize_partition, partitions_of(lines), pure=False)
    results = client.gather(futures)
    assert [ipa for _, partition in results for ipa in partition] == nlpda.phonemize(lines)
    assert len({pid for pid, _ in results}) > 1  # the work was spread


def test_a_partition_whose_worker_dies_is_computed_again(client, lines):
    futures = client.map(phonemize_partition, partitions_of(lines), pure=False)
    distributed.wait(futures[:2], return_when="FIRST_COMPLETED")
    victim_pid, _ = futures[0].result()
    os.kill(victim_pid, signal.SIGKILL)  # with the partitions it holds and works on
    results = client.gather(futures)
    assert [ipa for _, partition in results for ipa in partition] == nlpda.phonemize(lines)
    # futures[0]'s result lived on the killed worker alone: it was computed again, by another process.
    assert results[0][0] != victim_pid

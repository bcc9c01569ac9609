# SPDX-License-Identifier: GPL-3.0-or-later
"""FrontEnds in threads: each its own, at once; one shared, one thread at a time."""

import threading

import nlpda

THREADS = 8


def run_in_threads(work):
    results = [None] * THREADS
    errors = []

    def body(index):
        try:
            results[index] = work(index)
        except BaseException as error:  # handed to the test's thread
            errors.append(error)

    threads = [threading.Thread(target=body, args=(index,)) for index in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not errors, errors
    return results


def test_several_front_ends_at_once_give_what_one_gives(fixture_lines):
    lines = fixture_lines * 20
    expected = nlpda.FrontEnd().phonemize(lines)

    def own_front_end(index):
        with nlpda.FrontEnd(jobs=1 + index % 3) as front_end:
            return [front_end.phonemize(lines) for _ in range(3)]

    for results in run_in_threads(own_front_end):
        assert all(result == expected for result in results)


def test_one_front_end_shared_by_threads_takes_them_in_turn(fixture_lines):
    shared = nlpda.FrontEnd()
    expected = shared.phonemize(fixture_lines)
    assert all(result == expected for result in run_in_threads(lambda index: shared.phonemize(fixture_lines)))


def test_the_module_functions_keep_a_front_end_per_thread():
    made = run_in_threads(lambda index: (nlpda.shared_front_end(), nlpda.shared_front_end()))
    assert all(first is second for first, second in made)
    assert len({id(first) for first, _ in made}) == THREADS

# SPDX-License-Identifier: Apache-2.0
# Replays every saved fuzz input (fuzz/corpus/<target>/ and
# fuzz/regressions/<target>/) through the same target bodies the libFuzzer
# build runs, with a plain main() instead of libFuzzer, so that each finding
# stays fixed in every configuration, sanitizers included.
include(${PROJECT_SOURCE_DIR}/fuzz/targets.cmake)

nlpda_add_fuzz_support(fuzz_replay_support)
nlpda_fuzz_targets(NLPDA_FUZZ_REPLAYED)
foreach(target IN LISTS NLPDA_FUZZ_REPLAYED)
  add_executable(fuzz_replay_${target} ${NLPDA_FUZZ_DIR}/replay_main.cpp)
  nlpda_add_fuzz_body(fuzz_replay_${target} ${target} fuzz_replay_support)
  add_test(NAME FuzzReplay.${target}
    COMMAND fuzz_replay_${target} ${NLPDA_FUZZ_DIR}/corpus/${target} ${NLPDA_FUZZ_DIR}/regressions/${target})
endforeach()

# SPDX-License-Identifier: Apache-2.0
# The reference host's jsonl probe: a fixed set of requests (tests/data/jsonl,
# written by cases.py there) must get exactly the expected answers, in order.
if(TARGET nlpda)
  find_program(NLPDA_BASH bash)
  if(NLPDA_BASH)
    set(NLPDA_JSONL_DATA ${CMAKE_CURRENT_LIST_DIR}/data/jsonl)
    add_test(NAME nlpda_jsonl
      COMMAND ${NLPDA_BASH} ${NLPDA_JSONL_DATA}/compare.sh $<TARGET_FILE:nlpda>
              ${NLPDA_JSONL_DATA}/requests.jsonl ${NLPDA_JSONL_DATA}/expected.jsonl)
    set_tests_properties(nlpda_jsonl PROPERTIES TIMEOUT 300)
  endif()
endif()

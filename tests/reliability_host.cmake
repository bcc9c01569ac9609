# SPDX-License-Identifier: Apache-2.0
# Hostile inputs for the reference host (hostile_inputs.sh makes them at test
# time): invalid UTF-8, 10 MB lines, 100,000 nested SSML elements, entity
# declarations, 1 MB lexicon and rule lines, binary junk. Each case is a test
# of its own and must end in output or a clear error, never in a crash, a
# hang or memory without bound. Only where the host is built.
if(TARGET nlpda)
  find_program(NLPDA_BASH bash)
  find_program(NLPDA_PERL perl)
  find_program(NLPDA_TIMEOUT timeout)
  if(NLPDA_BASH AND NLPDA_PERL AND NLPDA_TIMEOUT)
    set(NLPDA_HOSTILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/hostile_inputs.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NLPDA_HOSTILE_SCRIPT})
    execute_process(COMMAND ${NLPDA_BASH} ${NLPDA_HOSTILE_SCRIPT} --list
      OUTPUT_VARIABLE hostile_cases OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE hostile_status)
    if(NOT hostile_status EQUAL 0)
      message(FATAL_ERROR "hostile_inputs.sh --list failed: ${hostile_status}")
    endif()
    string(REPLACE "\n" ";" hostile_cases "${hostile_cases}")
    # The sanitizers reserve far more address space than any cap would allow
    # and run several times slower: no cap there, and more time.
    if(NLPDA_SANITIZE OR NLPDA_TSAN)
      set(hostile_cap_kb 0)
      set(hostile_seconds 600)
    else()
      set(hostile_cap_kb 2097152)
      set(hostile_seconds 120)
    endif()
    foreach(hostile_case IN LISTS hostile_cases)
      add_test(NAME hostile_input_${hostile_case}
        COMMAND ${NLPDA_BASH} ${NLPDA_HOSTILE_SCRIPT} $<TARGET_FILE:nlpda>
                ${CMAKE_CURRENT_BINARY_DIR}/hostile ${hostile_case} ${hostile_cap_kb})
      set_tests_properties(hostile_input_${hostile_case} PROPERTIES
        ENVIRONMENT NLPDA_HOSTILE_TIMEOUT=${hostile_seconds}
        TIMEOUT 900
        LABELS hostile)
    endforeach()
  endif()
endif()

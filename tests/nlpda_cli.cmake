# SPDX-License-Identifier: Apache-2.0
# The nlpda command line on small inputs: every tests/data/cli/NAME.args is
# one case, run by tests/data/cli/run_case.cmake (see there for its files).
if(TARGET nlpda)
  set(NLPDA_CLI_DATA ${CMAKE_CURRENT_LIST_DIR}/data/cli)
  file(GLOB NLPDA_CLI_CASES CONFIGURE_DEPENDS ${NLPDA_CLI_DATA}/*.args)
  foreach(case_file IN LISTS NLPDA_CLI_CASES)
    get_filename_component(case ${case_file} NAME_WE)
    add_test(NAME nlpda_cli_${case}
      COMMAND ${CMAKE_COMMAND} -DNLPDA=$<TARGET_FILE:nlpda> -DDATA=${NLPDA_CLI_DATA} -DCASE=${case}
              -P ${NLPDA_CLI_DATA}/run_case.cmake)
    set_tests_properties(nlpda_cli_${case} PROPERTIES TIMEOUT 120)
    # The same case with the module's reading alone: what it printed before
    # there was a normaliser, NAME.no_normalise.out where that differs.
    add_test(NAME nlpda_cli_${case}_no_normalise
      COMMAND ${CMAKE_COMMAND} -DNLPDA=$<TARGET_FILE:nlpda> -DDATA=${NLPDA_CLI_DATA} -DCASE=${case}
              -DOPTION=--no-normalise -DVARIANT=no_normalise -P ${NLPDA_CLI_DATA}/run_case.cmake)
    set_tests_properties(nlpda_cli_${case}_no_normalise PROPERTIES TIMEOUT 120)
  endforeach()

  # --jobs N prints what --jobs 1 does, in the same order.
  add_test(NAME nlpda_cli_jobs_match_one_job
    COMMAND ${CMAKE_COMMAND} -DNLPDA=$<TARGET_FILE:nlpda> -DDATA=${NLPDA_CLI_DATA}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/nlpda_cli_jobs -P ${NLPDA_CLI_DATA}/compare_jobs.cmake)
  set_tests_properties(nlpda_cli_jobs_match_one_job PROPERTIES TIMEOUT 300)
endif()

# SPDX-License-Identifier: Apache-2.0
# cmake -DNLPDA=<nlpda> -DDATA=<this folder> -DWORK=<scratch folder> -P compare_jobs.cmake
#
# Runs nlpda with --jobs 1 and with several jobs over many copies of
# jobs_seed.txt (from a file and from stdin, in every output format, with
# --verbose and the rules) and checks that stdout, stderr and the exit code
# are the same, and the same again when the input turns invalid halfway,
# with and without --keep-going, and in another encoding.
cmake_minimum_required(VERSION 3.25)
if(NOT NLPDA OR NOT DATA OR NOT WORK)
  message(FATAL_ERROR "compare_jobs.cmake needs NLPDA, DATA and WORK")
endif()
set(copies 150)
set(jobs_to_compare 2 4 9)

file(MAKE_DIRECTORY ${WORK})
file(READ ${DATA}/jobs_seed.txt seed)
string(REPEAT "${seed}" ${copies} many)
file(WRITE ${WORK}/many.txt "${many}")
# A byte that is no UTF-8 after half of the copies.
math(EXPR half "${copies} / 2")
string(REPEAT "${seed}" ${half} first_half)
string(ASCII 255 bad_byte)
file(WRITE ${WORK}/broken.txt "${first_half}Tr${bad_byte}e. ${first_half}")
# Bytes that are no UTF-8 three times, the last without a sentence after it.
file(WRITE ${WORK}/replaced.txt "${first_half}Tr${bad_byte}e. ${first_half}Fi${bad_byte}re. ${first_half}${bad_byte}")
# A byte Windows-1252 leaves undefined after half of the copies (the seed has none).
string(ASCII 129 undefined_byte)
file(WRITE ${WORK}/cp1252.txt "${first_half}Tr${undefined_byte}e. ${first_half}")

set(failures)
# Runs nlpda with the arguments in ARGN, stdin from input, into the variable result.
function(run_nlpda result input)
  execute_process(COMMAND ${NLPDA} ${ARGN} INPUT_FILE ${input}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${result} "exit ${rc}\n--- stdout\n${out}--- stderr\n${err}" PARENT_SCOPE)
endfunction()

function(compare what input)
  run_nlpda(one ${input} --jobs 1 ${ARGN})
  if(NOT one MATCHES "^exit [02]\n")
    string(SUBSTRING "${one}" 0 400 head)
    list(APPEND failures "${what}: --jobs 1 failed: ${head}")
  endif()
  foreach(jobs IN LISTS jobs_to_compare)
    run_nlpda(many_jobs ${input} --jobs ${jobs} ${ARGN})
    if(NOT many_jobs STREQUAL one)
      list(APPEND failures "${what}: --jobs ${jobs} differs from --jobs 1")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(common --no-g2p --verbose --lexicon ${DATA}/lexicon.tsv --rules ${DATA}/rules.tsv)
foreach(format table ipa json)
  compare("-f, ${format}" /dev/null ${common} --format ${format} -f ${WORK}/many.txt)
  compare("stdin, ${format}" ${WORK}/many.txt ${common} --format ${format})
endforeach()
compare("invalid UTF-8 halfway, -f" /dev/null ${common} --format ipa -f ${WORK}/broken.txt)
compare("invalid UTF-8 halfway, stdin" ${WORK}/broken.txt ${common} --format ipa)
compare("--keep-going, -f" /dev/null ${common} --keep-going --format ipa -f ${WORK}/replaced.txt)
compare("--keep-going, stdin" ${WORK}/replaced.txt ${common} --keep-going --format json)
compare("latin1, -f" /dev/null ${common} --encoding latin1 --format table -f ${WORK}/many.txt)
compare("windows-1252 invalid halfway, -f" /dev/null ${common} --encoding windows-1252 --format ipa -f ${WORK}/cp1252.txt)
compare("windows-1252 invalid halfway, stdin" ${WORK}/cp1252.txt ${common} --encoding windows-1252 --format json)

if(failures)
  string(REPLACE ";" "\n  " listed "${failures}")
  message(FATAL_ERROR "nlpda --jobs:\n  ${listed}")
endif()

# SPDX-License-Identifier: Apache-2.0
# cmake -DNLPDA=<nlpda> -DDATA=<this folder> -DCASE=<name> [-DOPTION=<option> -DVARIANT=<variant>] -P run_case.cmake
#
# Runs nlpda with the arguments of NAME.args (one a line; @DATA@ stands for
# this folder), after OPTION when given, and NAME.in on stdin (none: empty
# stdin), then checks
#   NAME.rc        the exit code (none: 0)
#   NAME.out       stdout, exactly (none: not checked)
#   NAME.contains  lines that must each appear in stdout
#   NAME.err       lines that must each appear in stderr (none: stderr empty
#                  when the exit code is 0)
# With VARIANT, NAME.VARIANT.out (and .rc, .contains, .err) is read in place
# of NAME.out where it exists: what the case prints with OPTION.
cmake_minimum_required(VERSION 3.25)
if(NOT NLPDA OR NOT DATA OR NOT CASE)
  message(FATAL_ERROR "run_case.cmake needs NLPDA, DATA and CASE")
endif()
set(base ${DATA}/${CASE})

# The expected file of one kind: the variant's own where it has one.
function(expected_file kind out)
  if(VARIANT AND EXISTS ${base}.${VARIANT}.${kind})
    set(${out} ${base}.${VARIANT}.${kind} PARENT_SCOPE)
  else()
    set(${out} ${base}.${kind} PARENT_SCOPE)
  endif()
endfunction()

file(STRINGS ${base}.args arg_lines ENCODING UTF-8)
set(args)
if(OPTION)
  list(APPEND args "${OPTION}")
endif()
foreach(line IN LISTS arg_lines)
  string(REPLACE "@DATA@" "${DATA}" line "${line}")
  list(APPEND args "${line}")
endforeach()

set(input /dev/null)
if(EXISTS ${base}.in)
  set(input ${base}.in)
endif()
execute_process(COMMAND ${NLPDA} ${args}
  INPUT_FILE ${input} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)

set(failures)
set(expected_rc 0)
expected_file(rc rc_file)
if(EXISTS ${rc_file})
  file(STRINGS ${rc_file} expected_rc LIMIT_COUNT 1)
endif()
if(NOT rc STREQUAL expected_rc)
  list(APPEND failures "exit code ${rc}, expected ${expected_rc}")
endif()

expected_file(out out_file)
if(EXISTS ${out_file})
  file(READ ${out_file} expected_out)
  string(REPLACE "@DATA@" "${DATA}" expected_out "${expected_out}")
  if(NOT out STREQUAL expected_out)
    get_filename_component(out_name ${out_file} NAME)
    list(APPEND failures "stdout differs from ${out_name}")
  endif()
endif()

foreach(kind contains err)
  if(kind STREQUAL "contains")
    set(stream "${out}")
  else()
    set(stream "${err}")
  endif()
  expected_file(${kind} kind_file)
  if(EXISTS ${kind_file})
    file(STRINGS ${kind_file} wanted ENCODING UTF-8)
    foreach(line IN LISTS wanted)
      string(REPLACE "@DATA@" "${DATA}" line "${line}")
      string(FIND "${stream}" "${line}" found)
      if(found EQUAL -1)
        list(APPEND failures "${kind}: missing \"${line}\"")
      endif()
    endforeach()
  elseif(kind STREQUAL "err" AND expected_rc EQUAL 0 AND NOT err STREQUAL "")
    list(APPEND failures "unexpected stderr")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " listed "${failures}")
  message(FATAL_ERROR "nlpda ${args}\n  ${listed}\n--- stdout ---\n${out}--- stderr ---\n${err}")
endif()

# SPDX-License-Identifier: Apache-2.0
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DCC=... -P check_install.cmake
# Installs the build into a fresh prefix, then builds and runs two C
# consumers, of the module and of libnlpda, each twice: once through
# pkg-config, once through the CMake package. The libnlpda consumer must
# print the IPA of its sentence. With nlpda installed, its examples under
# share/nlpda/ are there and serve it, and so is its man page when the build
# made one.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
set(installed lib/libNLP_DA.so lib/libUtils.so include/nuv_utils.h include/nlp_da/lang.h
              include/nlp_da/nlp_da.h include/nlp_da/tree_features.h lib/pkgconfig/nlpda.pc
              lib/pkgconfig/nlpda-utils.pc lib/cmake/nlpda/nlpdaConfig.cmake)
if(WITH_LIBRARY)
  list(APPEND installed lib/libnlpda.so lib/libnlpda.so.0 include/nlpda.h lib/pkgconfig/libnlpda.pc)
endif()
foreach(f IN LISTS installed)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
# The utility library's pkg-config name is the project's own; nothing asks for "utils".
if(EXISTS ${prefix}/lib/pkgconfig/utils.pc)
  message(FATAL_ERROR "the install has lib/pkgconfig/utils.pc, a name any package may claim")
endif()

if(EXISTS ${prefix}/bin/nlpda)
  set(share ${prefix}/share/nlpda)
  foreach(f eksempel.tsv forkortelser.tsv)
    if(NOT EXISTS ${share}/${f})
      message(FATAL_ERROR "the install lacks share/nlpda/${f}")
    endif()
  endforeach()
  run(${prefix}/bin/nlpda --no-g2p --format ipa --lexicon ${share}/eksempel.tsv --rules ${share}/forkortelser.tsv
      "Vi ses kl. 10. Hunden løber.")
  if(NOT run_output MATCHES "ˈkʰlʌ\\.kʰən̚" OR NOT run_output MATCHES "ˈhuˀ\\.nən̚ ˈlœ\\.b̥ʌ")
    message(FATAL_ERROR "the installed examples do not serve nlpda:\n${run_output}")
  endif()
  if(EXISTS ${BUILD_DIR}/nlpda.1)
    set(page ${prefix}/share/man/man1/nlpda.1)
    if(NOT EXISTS ${page})
      message(FATAL_ERROR "the build made nlpda.1 but the install lacks share/man/man1/nlpda.1")
    endif()
    file(READ ${page} page_text)
    foreach(wanted ".SH EXAMPLES" ".SH \"SEE ALSO\"" "keep\\-going" "share/nlpda/eksempel.tsv")
      string(FIND "${page_text}" "${wanted}" found)
      if(found EQUAL -1)
        message(FATAL_ERROR "share/man/man1/nlpda.1 lacks \"${wanted}\"")
      endif()
    endforeach()
  endif()
endif()

set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(pkg-config --cflags --libs nlpda)
separate_arguments(flags UNIX_COMMAND "${run_output}")
run(${CC} -std=c11 -Wall -Werror ${SOURCE_DIR}/consumer.c ${flags} -o ${WORK_DIR}/consumer-pc)
set(ENV{LD_LIBRARY_PATH} ${prefix}/lib)
run(${WORK_DIR}/consumer-pc)

set(expected "libnlpda ${VERSION}\nˈkʰʌm̚ˀ d̥u ˈʦʁɛð.jə ˈmɑjˀ ‖\n")
function(expect_library_consumer program)
  run(${program})
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n${run_output}\nnot\n${expected}")
  endif()
endfunction()
if(WITH_LIBRARY)
  run(pkg-config --cflags --libs libnlpda)
  separate_arguments(flags UNIX_COMMAND "${run_output}")
  run(${CC} -std=c11 -Wall -Werror ${SOURCE_DIR}/library_consumer.c ${flags} -o ${WORK_DIR}/library_consumer-pc)
  expect_library_consumer(${WORK_DIR}/library_consumer-pc)
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/consumer-build -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer-build)
run(${WORK_DIR}/consumer-build/consumer)
if(WITH_LIBRARY)
  expect_library_consumer(${WORK_DIR}/consumer-build/library_consumer)
endif()

# SPDX-License-Identifier: Apache-2.0
# What is installed beside bin/nlpda: the example lexicon and rules under
# share/nlpda/, and the man page share/man/man1/nlpda.1, which help2man
# (Debian's help2man) makes from `nlpda --help` at build time, with the
# sections of tools/nlpda/nlpda.h2m.in. Without help2man, or in a cross
# build (whose nlpda cannot run here), the build goes on without the page.
set(NLPDA_SHARE_DIR ${CMAKE_INSTALL_FULL_DATADIR}/nlpda)
install(FILES ${PROJECT_SOURCE_DIR}/share/nlpda/eksempel.tsv ${PROJECT_SOURCE_DIR}/share/nlpda/forkortelser.tsv
  DESTINATION ${CMAKE_INSTALL_DATADIR}/nlpda)

find_program(NLPDA_HELP2MAN help2man)
if(NOT NLPDA_HELP2MAN)
  message(STATUS "help2man not found: no nlpda.1 man page (apt-get install help2man)")
elseif(CMAKE_CROSSCOMPILING)
  message(STATUS "cross build: no nlpda.1 man page (help2man would run nlpda)")
else()
  configure_file(${PROJECT_SOURCE_DIR}/tools/nlpda/nlpda.h2m.in ${CMAKE_CURRENT_BINARY_DIR}/nlpda.h2m @ONLY)
  set(NLPDA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/nlpda.1)
  add_custom_command(OUTPUT ${NLPDA_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${NLPDA_HELP2MAN} --no-info --section 1 --include ${CMAKE_CURRENT_BINARY_DIR}/nlpda.h2m
            --output ${NLPDA_MAN_PAGE} $<TARGET_FILE:nlpda>
    DEPENDS nlpda ${CMAKE_CURRENT_BINARY_DIR}/nlpda.h2m
    COMMENT "Making the nlpda.1 man page with help2man"
    VERBATIM)
  add_custom_target(nlpda_man_page ALL DEPENDS ${NLPDA_MAN_PAGE})
  install(FILES ${NLPDA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# SPDX-License-Identifier: Apache-2.0
# cmake --install build --prefix P: P/lib/libNLP_DA.so, P/lib/libUtils.so,
# P/include/nuv_utils.h, P/include/nlp_da/{lang.h,nlp_da.h,tree_features.h}, P/bin/nlpda,
# a CMake package (find_package(nlpda)), pkg-config files (nlpda.pc and
# nlpda-utils.pc); with the host built, also the front end as a library:
# P/lib/libnlpda.so.0, P/include/nlpda.h, the target nlpda::libnlpda and
# libnlpda.pc, and P/share/nlpda/ and the man page of nlpda
# (cmake/NlpdaShare.cmake).
include(CMakePackageConfigHelpers)

install(TARGETS Utils EXPORT nlpdaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS NLP_DA EXPORT nlpdaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/nlp_da)
if(TARGET libnlpda)
  install(TARGETS libnlpda EXPORT nlpdaTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/libnlpda.pc.in ${CMAKE_CURRENT_BINARY_DIR}/libnlpda.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/libnlpda.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

install(EXPORT nlpdaTargets NAMESPACE nlpda:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/nlpda)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/nlpdaConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/nlpdaConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/nlpda)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/nlpdaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/nlpdaConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/nlpdaConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/nlpda)

foreach(pc IN ITEMS nlpda nlpda-utils)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

if(TARGET nlpda)
  include(${CMAKE_CURRENT_LIST_DIR}/NlpdaShare.cmake)
endif()

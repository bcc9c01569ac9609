# SPDX-License-Identifier: Apache-2.0
# libnlpda: the GoogleTest of its C API (tests/nlpda/api/) links the shared
# library itself, and the Python package's pytest suite (python/tests/) runs
# against it in a virtual environment made fresh in the build folder from
# Debian's python3 with --system-site-packages (Debian's setuptools, pytest,
# jsonschema and distributed), the package installed with
# `pip install --no-build-isolation`. One CTest test per pytest file.
if(TARGET nlpda_library_test)
  target_link_libraries(nlpda_library_test PRIVATE libnlpda)
endif()

set(NLPDA_SYSTEM_PYTHON /usr/bin/python3 CACHE FILEPATH "The Debian python3 the package's tests run on")
if(TARGET libnlpda AND NOT CMAKE_CROSSCOMPILING AND NOT NLPDA_SANITIZE AND NOT NLPDA_TSAN)
  execute_process(COMMAND ${NLPDA_SYSTEM_PYTHON} -c "import venv, setuptools, pytest, jsonschema"
    RESULT_VARIABLE python_ready OUTPUT_QUIET ERROR_QUIET)
  if(NOT python_ready EQUAL 0)
    message(STATUS "Python package tests off: ${NLPDA_SYSTEM_PYTHON} lacks venv, setuptools, pytest or jsonschema "
                   "(apt-get install python3-venv python3-setuptools python3-pytest python3-jsonschema)")
  else()
    set(venv ${CMAKE_BINARY_DIR}/python-venv)
    add_test(NAME python_package_install
      COMMAND ${CMAKE_COMMAND} -DPYTHON=${NLPDA_SYSTEM_PYTHON} -DVENV=${venv}
              -DPACKAGE=${PROJECT_SOURCE_DIR}/python -DWORK=${CMAKE_BINARY_DIR}/python-package
              -P ${PROJECT_SOURCE_DIR}/python/tests/make_venv.cmake)
    set_tests_properties(python_package_install PROPERTIES FIXTURES_SETUP nlpda_python TIMEOUT 300)
    file(GLOB python_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/python/tests/test_*.py)
    foreach(test_file IN LISTS python_tests)
      get_filename_component(name ${test_file} NAME_WE)
      # Run from the build folder, so that the installed package is the one imported.
      add_test(NAME python_${name}
        COMMAND ${venv}/bin/python -m pytest -q -p no:cacheprovider ${test_file}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(python_${name} PROPERTIES FIXTURES_REQUIRED nlpda_python TIMEOUT 600
        ENVIRONMENT "NLPDA_LIBRARY=$<TARGET_FILE:libnlpda>;NLPDA_EXECUTABLE=$<TARGET_FILE:nlpda>")
    endforeach()
  endif()
endif()

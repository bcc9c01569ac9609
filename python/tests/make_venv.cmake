# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPYTHON=... -DVENV=... -DPACKAGE=... -DWORK=... -P make_venv.cmake
# A fresh virtual environment from Debian's python3 that sees the system's
# packages, with the package installed from a copy of its sources (so that
# the build leaves nothing in the source tree) and no package registry.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${VENV} ${WORK})
file(COPY ${PACKAGE}/ DESTINATION ${WORK} PATTERN tests EXCLUDE PATTERN __pycache__ EXCLUDE PATTERN "*.egg-info" EXCLUDE)
run(${PYTHON} -m venv --system-site-packages ${VENV})
run(${CMAKE_COMMAND} -E env PIP_NO_INDEX=1 ${VENV}/bin/python -m pip install --no-build-isolation --no-deps ${WORK})

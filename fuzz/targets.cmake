# SPDX-License-Identifier: Apache-2.0
# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and
# the replay tests of the normal builds (tests/fuzz_replay.cmake). Each
# target is one file targets/<name>.cpp defining LLVMFuzzerTestOneInput;
# its seeds are corpus/<name>/ and the inputs of findings regressions/<name>/.
include_guard(GLOBAL)

set(NLPDA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
# Targets on the module and the utility library alone.
set(NLPDA_FUZZ_MODULE_TARGETS segment_walk readers tree_steps word2phone phoneme_word)
# Targets on the reference host, built only where the host is.
set(NLPDA_FUZZ_HOST_TARGETS jsonl ssml normalise)
# Targets on libnlpda's C API (nlpda_api, the library's objects as an archive).
set(NLPDA_FUZZ_API_TARGETS c_api)
# The longest input libFuzzer makes for each target: room for a few thousand
# text units, trees of a few hundred items, or thousands of phones.
set(NLPDA_FUZZ_MAX_LEN_segment_walk 4096)
set(NLPDA_FUZZ_MAX_LEN_readers 512)
set(NLPDA_FUZZ_MAX_LEN_tree_steps 8192)
set(NLPDA_FUZZ_MAX_LEN_word2phone 16384)
set(NLPDA_FUZZ_MAX_LEN_phoneme_word 4096)
set(NLPDA_FUZZ_MAX_LEN_jsonl 8192)
set(NLPDA_FUZZ_MAX_LEN_ssml 8192)
set(NLPDA_FUZZ_MAX_LEN_normalise 4096)
set(NLPDA_FUZZ_MAX_LEN_c_api 4096)
file(GLOB NLPDA_FUZZ_SUPPORT_SOURCES CONFIGURE_DEPENDS ${NLPDA_FUZZ_DIR}/support/*.cpp)

# The targets this configuration can build, in <out>.
function(nlpda_fuzz_targets out)
  set(targets ${NLPDA_FUZZ_MODULE_TARGETS})
  if(TARGET nlpda_host)
    list(APPEND targets ${NLPDA_FUZZ_HOST_TARGETS})
  endif()
  if(TARGET nlpda_api)
    list(APPEND targets ${NLPDA_FUZZ_API_TARGETS})
  endif()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The helpers every module target shares (input decoding, scripted host,
# tree decoder), as the static library <name>.
function(nlpda_add_fuzz_support name)
  add_library(${name} STATIC ${NLPDA_FUZZ_SUPPORT_SOURCES})
  target_include_directories(${name} PUBLIC ${NLPDA_FUZZ_DIR}/support)
  target_link_libraries(${name} PUBLIC nlpda_core Utils)
  target_compile_options(${name} PRIVATE ${NLPDA_WARNINGS})
endfunction()

# Gives the executable <exe> the body of fuzz target <target>.
function(nlpda_add_fuzz_body exe target support)
  target_sources(${exe} PRIVATE ${NLPDA_FUZZ_DIR}/targets/${target}.cpp)
  target_include_directories(${exe} PRIVATE ${NLPDA_FUZZ_DIR}/support)
  target_compile_options(${exe} PRIVATE ${NLPDA_WARNINGS})
  if(target IN_LIST NLPDA_FUZZ_API_TARGETS)
    target_link_libraries(${exe} PRIVATE nlpda_api)
  elseif(target IN_LIST NLPDA_FUZZ_HOST_TARGETS)
    target_link_libraries(${exe} PRIVATE nlpda_host)
  else()
    target_link_libraries(${exe} PRIVATE ${support})
  endif()
endfunction()

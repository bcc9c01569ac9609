# SPDX-License-Identifier: Apache-2.0
# The Release build's tests over the plain utility library: the same test
# programs, the same libNLP_DA.so and the same nlpda, loading
# build/utils/plain/libUtils.so (the public header written the simplest way:
# no interning, no subtree bits, no packed values) in place of the tuned one,
# as a device loads its own library. With the golden cases, the nlpda jsonl
# cases and the import check (abi_imports) this proves that the module relies
# on nothing but what nuv_utils.h declares.
#
# Left out, each for what it tests of the tuned library rather than of the
# header: the tree tests that tag names are handed out as the library's own
# constants (one address per name), and that short values and items within
# an arena chunk need no allocation.
plain_excluded=(
  TreeTags.InternedTagIsTheLibraryConstant
  TreeTags.ATagIsInternedByItsTextWhereverItPoints
  TreeTags.ATagIsKnownWhereverItIsStored
  TreeFeatures.ATagSetFirstOrLaterKeepsOrderValueAndWalks
  TreeFeatures.TagValueFollowsEveryChange
  TreeFeatures.TagConstantsAndTheirTextAreStoredAlike
  TreeMemory.ShortValuesInTheItemNeedNoMemory
  TreeMemory.SetOfManyFeaturesFailsCleanlyAtAnyPoint
  TreeMemory.AFailedFirstFeatureOfTheBlocksLeavesTheItemWhole
)
echo "=== Release tests over the plain utility library ==="
plain_lib="$root/build/utils/plain/libUtils.so"
plain_log="$root/build/ctest-plain.log"
plain_loaded="$(LD_LIBRARY_PATH="$root/build/utils/plain" ldd "$root/build/src/libNLP_DA.so" | grep -F "libUtils.so" || true)"
if [ ! -e "$plain_lib" ] || [[ "$plain_loaded" != *"$plain_lib"* ]]; then
  echo "the plain library is not built or not the one loaded: ${plain_loaded:-nothing}"
  failed=$((failed + 1))
else
  echo "libNLP_DA.so loads $plain_lib"
  plain_pattern="^($(printf '%s\n' "${plain_excluded[@]}" | sed 's/[.]/\\./g' | paste -sd '|'))"
  LD_LIBRARY_PATH="$root/build/utils/plain" ctest --test-dir "$root/build" -j "$jobs" --output-on-failure \
    --timeout 600 -E "$plain_pattern" 2>&1 | tee "$plain_log" || true
  count_ctest "$plain_log"
fi
unset plain_excluded plain_lib plain_log plain_loaded plain_pattern

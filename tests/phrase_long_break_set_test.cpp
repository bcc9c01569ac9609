// SPDX-License-Identifier: Apache-2.0
// The long break set's own scan against the library's nuv_wcschr, for every
// code unit, for the module's own set, a copy of it held elsewhere, the
// empty set, no set, and sets with members across the whole range of units.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

#include "lang/charsets.h"
#include "phrase/long_break_set.h"

namespace {

constexpr char32_t kUnitEnd = 0x10000;

void ExpectHoldsWhatTheLibraryFinds(const char16_t *set, const char *what) {
    const nlpda::LongBreakSet long_breaks(set);
    for (char32_t u = 0; u < kUnitEnd; ++u) {
        const auto c = static_cast<char16_t>(u);
        ASSERT_EQ(long_breaks.Holds(c), nuv_wcschr(set, c) != nullptr) << what << ", unit " << static_cast<unsigned>(u);
    }
}

TEST(LongBreakSet, HoldsWhatTheSetHoldsForEveryUnit) {
    const std::u16string module_copy(nlpda::kLongBreakChars);
    const struct {
        const char16_t *set;
        const char *what;
    } kCases[] = {
        {nlpda::kLongBreakChars, "the module's set"},
        {module_copy.c_str(), "a copy of the module's set"},
        {u"", "the empty set"},
        {nullptr, "no set"},
        {u"?@A\u00E6\u3002", "members below, at and past the bit word"},
        {u"\u0001\u003F\u0040", "the first and last bit and the next unit"},
        {u"\uFFFF", "the last unit only"},
    };
    for (const auto &c : kCases) ExpectHoldsWhatTheLibraryFinds(c.set, c.what);
}

}  // namespace

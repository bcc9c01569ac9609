// SPDX-License-Identifier: Apache-2.0
// The unit class table the module's own sets are answered from: every unit's
// entry holds exactly the classes whose sets hold it.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"
#include "segment/unit_classes.h"

namespace {

struct ClassSet {
    uint8_t bit;
    const char16_t *set;  // null: the Danish letter class
    const char *name;
};

constexpr ClassSet kClassSets[] = {
    {nlpda::kLetterClass, nullptr, "letter"},          {nlpda::kDigitClass, nlpda::kDigitChars, "digit"},
    {nlpda::kPunctClass, nlpda::kPunctChars, "punct"}, {nlpda::kCurrencyClass, nlpda::kCurrencyChars, "currency"},
    {nlpda::kSpaceClass, nlpda::kSpaceChars, "space"}, {nlpda::kOpenPunctClass, nlpda::kOpenPunctChars, "open punct"},
};

bool InClassSet(const ClassSet &cls, char16_t c) {
    if (cls.set == nullptr) return nlpda::IsDanishLetter(c);
    return c != 0 && nuv_wcschr(cls.set, c) != nullptr;
}

TEST(UnitClasses, EveryUnitHoldsExactlyTheClassesOfItsSets) {
    for (uint32_t u = 0; u < nlpda::kUnitCount; ++u) {
        const auto c = static_cast<char16_t>(u);
        uint8_t expected = 0;
        for (const ClassSet &cls : kClassSets)
            if (InClassSet(cls, c)) expected = static_cast<uint8_t>(expected | cls.bit);
        ASSERT_EQ(nlpda::kUnitClasses.bits[u], expected) << "unit U+" << std::hex << u;
    }
}

// Members past Latin-1 have entries of their own: typographic marks and the
// euro sign are read from the table as Latin-1 characters are.
TEST(UnitClasses, MembersPastLatinOneAreMarked) {
    EXPECT_NE(nlpda::kUnitClasses.bits[0x20AC] & nlpda::kCurrencyClass, 0);
    EXPECT_NE(nlpda::kUnitClasses.bits[0x201C] & nlpda::kOpenPunctClass, 0);
    EXPECT_EQ(nlpda::kUnitClasses.bits[0x0101], 0);
    EXPECT_EQ(nlpda::kUnitClasses.bits[0xFFFF], 0);
}

}  // namespace

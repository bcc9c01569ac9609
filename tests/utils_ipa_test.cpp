// SPDX-License-Identifier: Apache-2.0
// IPA classes: the chart's members of each class, voicing with the devoicing
// rings, and the classes (and sonority steps) of every phone the module names.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstdint>
#include <string>

#include "tree_fixture.h"

namespace {

using nlpda_test::U16;

// One phone name with the answers expected for it: four from the library's class tests and the
// last from Sonority below.
struct ClassCase {
    const char *name;  // UTF-8
    bool vowel;
    bool approximant;
    bool nasal;
    bool voiced;
    int sonority;
};

// Every IPA name of the module's phone table, in table order.
constexpr ClassCase kPhoneNames[] = {
    {"#", false, false, false, false, 5},       {"i", true, false, false, true, 5},
    {"e", true, false, false, true, 5},         {"ɛ", true, false, false, true, 5},
    {"æ", true, false, false, true, 5},         {"ɑ", true, false, false, true, 5},
    {"y", true, false, false, true, 5},         {"ø", true, false, false, true, 5},
    {"œ", true, false, false, true, 5},         {"ɶ", true, false, false, true, 5},
    {"u", true, false, false, true, 5},         {"o", true, false, false, true, 5},
    {"ɔ", true, false, false, true, 5},         {"ɒ", true, false, false, true, 5},
    {"ʌ", true, false, false, true, 5},         {"ə", true, false, false, true, 5},
    {"b\u0325", false, false, false, false, 1}, {"d\u0325", false, false, false, false, 1},
    {"g\u030A", false, false, false, false, 1}, {"ʋ", false, true, false, true, 4},
    {"f", false, false, false, false, 1},       {"s", false, false, false, false, 1},
    {"ɕ", false, false, false, false, 1},       {"m", false, false, true, true, 3},
    {"n", false, false, true, true, 3},         {"l", false, true, false, true, 4},
    {"j", false, true, false, true, 4},         {"ʁ", false, false, false, true, 2},
    {"h", false, false, false, false, 1},       {"pʰ", false, false, false, false, 1},
    {"ʦ", false, false, false, false, 1},       {"kʰ", false, false, false, false, 1},
    {"w", false, true, false, true, 4},         {"ð", false, false, false, true, 2},
    {"ŋ", false, false, true, true, 3},         {"iː", true, false, false, true, 5},
    {"eː", true, false, false, true, 5},        {"ɛː", true, false, false, true, 5},
    {"æː", true, false, false, true, 5},        {"ɑː", true, false, false, true, 5},
    {"yː", true, false, false, true, 5},        {"øː", true, false, false, true, 5},
    {"œː", true, false, false, true, 5},        {"ɶː", true, false, false, true, 5},
    {"uː", true, false, false, true, 5},        {"oː", true, false, false, true, 5},
    {"ɔː", true, false, false, true, 5},        {"ɒː", true, false, false, true, 5},
    {"ˀ", false, false, false, false, 1},
};

// The five-step sonority scale over the library's classes.
int Sonority(const std::u16string &name) {
    // The order of the checks carries the result. Vowels, approximants and nasals are voiced too,
    // so the voicing check must come after them; placed first, it would give "m" 2 instead of 3.
    if (IsIPAVowel(name[0])) return 5;
    // "#" is in none of the classes and would otherwise fall through to 1; it shares the top step
    // with the vowels.
    if (name == u"#") return 5;
    if (IsIPAApproximant(name[0])) return 4;
    if (IsIPANasal(name[0])) return 3;
    // Voicing needs the whole name, not just its first unit, because a ring after the letter
    // changes the answer: "b" alone gives 2, "b" with a ring below gives 1.
    if (IsIPAVoiced(name.c_str())) return 2;
    return 1;
}

TEST(IpaClasses, EveryPhoneNameOfTheModule) {
    for (const ClassCase &c : kPhoneNames) {
        const std::u16string name = U16(c.name);
        // Adds the phone's name to the message of any check that fails in this round, since the
        // expressions themselves look the same for each row.
        SCOPED_TRACE(c.name);
        // The class tests return an int, so any nonzero value counts as yes; comparing with 0
        // turns it into the bool of the table.
        EXPECT_EQ(IsIPAVowel(name[0]) != 0, c.vowel);
        EXPECT_EQ(IsIPAApproximant(name[0]) != 0, c.approximant);
        EXPECT_EQ(IsIPANasal(name[0]) != 0, c.nasal);
        EXPECT_EQ(IsIPAVoiced(name.c_str()) != 0, c.voiced);
        EXPECT_EQ(Sonority(name), c.sonority);
    }
}

// Each class exactly: every member, and no member of another class.
struct ClassMembers {
    const char *label;
    int (*test)(char16_t);
    // The tests look for one char16_t at a time in the converted string, so a letter that needs
    // two UTF-16 units or a combining mark can't be listed here.
    const char *members;  // UTF-8, one character each
};

constexpr const char *kVowelLetters = "iyɨʉɯuɪʏʊeøɘɵɤoəɛœɜɞʌɔæɐaɶɑɒ";
constexpr const char *kApproximantLetters = "ʋɹɻjɰwɥlɭʎʟ";
constexpr const char *kNasalLetters = "mɱnɳɲŋɴ";
// Voiced plosives, fricatives, trills, taps and flaps.
constexpr const char *kVoicedObstruentLetters = "bdɖɟɡgɢβvðzʒʐʝɣʁʕɦrʀɾɽɺ";

// Voicing has no row: IsIPAVoiced takes a string instead of one unit, and its members overlap with
// all three classes.
constexpr ClassMembers kClasses[] = {
    {"vowel", IsIPAVowel, kVowelLetters},
    {"approximant", IsIPAApproximant, kApproximantLetters},
    {"nasal", IsIPANasal, kNasalLetters},
};

TEST(IpaClasses, ClassesHoldTheirChartLettersOnly) {
    // Each class is asked about the letters of all three, so a letter accepted by two classes
    // fails. For "m" the nasal test must say yes and the other two no.
    const std::u16string all = U16(std::string(kVowelLetters) + kApproximantLetters + kNasalLetters);
    for (const ClassMembers &cls : kClasses) {
        const std::u16string members = U16(cls.members);
        for (char16_t unit : all) {
            const bool member = members.find(unit) != std::u16string::npos;
            EXPECT_EQ(cls.test(unit) != 0, member) << cls.label << " U+" << std::hex << int(unit);
        }
    }
}

// Every code unit, not only the chart's: the classes hold their letters and
// nothing else, wherever in the 16-bit range a unit lies.
TEST(IpaClasses, EveryCodeUnitAgreesWithTheChartLetters) {
    const std::u16string vowels = U16(kVowelLetters);
    const std::u16string approximants = U16(kApproximantLetters);
    const std::u16string nasals = U16(kNasalLetters);
    // All letters of the three classes count as voiced, and the voiced obstruents complete the
    // set.
    const std::u16string voiced = vowels + approximants + nasals + U16(kVoicedObstruentLetters);
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        const auto unit = static_cast<char16_t>(code);
        const auto in = [unit](const std::u16string &letters) {
            return unit != 0 && letters.find(unit) != std::u16string::npos;
        };
        // ASSERT stops at the first unit that disagrees, so one wrong range does not print
        // thousands of failures.
        ASSERT_EQ(IsIPAVowel(unit) != 0, in(vowels)) << "U+" << std::hex << code;
        ASSERT_EQ(IsIPAApproximant(unit) != 0, in(approximants)) << "U+" << std::hex << code;
        ASSERT_EQ(IsIPANasal(unit) != 0, in(nasals)) << "U+" << std::hex << code;
        // IsIPAVoiced reads a terminated string, so the unit gets its own terminator. For code 0
        // this is the empty string, which must count as voiceless.
        const char16_t alone[] = {unit, 0};
        ASSERT_EQ(IsIPAVoiced(alone) != 0, in(voiced)) << "U+" << std::hex << code;
        // With the ring below after it, no unit may be voiced: voiced letters lose their voicing
        // and the others had none. For code 0 the string ends before the ring.
        const char16_t ringed[] = {unit, u'\u0325', 0};
        ASSERT_EQ(IsIPAVoiced(ringed), 0) << "U+" << std::hex << code;
    }
}

TEST(IpaClasses, ConsonantsAndMarksBelongToNoClass) {
    // Mixes voiced and voiceless consonants with length, aspiration and ring marks, a digit, a
    // full stop and a space. "b" or "ʁ" being voiced must not place it in any of the three
    // classes.
    for (char16_t unit : U16("bdgptkfszvhʁðɕʦ#ˀːʰ\u0325\u030A.0 ")) {
        EXPECT_FALSE(IsIPAVowel(unit)) << std::hex << int(unit);
        EXPECT_FALSE(IsIPAApproximant(unit)) << std::hex << int(unit);
        EXPECT_FALSE(IsIPANasal(unit)) << std::hex << int(unit);
    }
}

struct VoicingCase {
    const char *name;
    bool voiced;
};

// Beyond the single letters, the rows with marks set the rule: "nˀ" and "ʁ" with U+031A stay
// voiced, while either ring, U+0325 or U+030A, removes voicing. In the last row the ring follows
// another mark, so looking only at the unit right after the letter would miss it.
constexpr VoicingCase kVoicing[] = {
    {"b", true},  {"d", true},        {"ɖ", true},        {"ɟ", true},
    {"ɡ", true},  {"g", true},        {"ɢ", true},        {"β", true},
    {"v", true},  {"ð", true},        {"z", true},        {"ʒ", true},
    {"ʐ", true},  {"ʝ", true},        {"ɣ", true},        {"ʁ", true},
    {"ʕ", true},  {"ɦ", true},        {"r", true},        {"ʀ", true},
    {"ɾ", true},  {"ɽ", true},        {"ɺ", true},        {"ʎ", true},
    {"ŋ", true},  {"ɒ", true},        {"nˀ", true},       {"ʁ\u031A", true},
    {"p", false}, {"t", false},       {"k", false},       {"f", false},
    {"s", false}, {"ʃ", false},       {"x", false},       {"h", false},
    {"ɸ", false}, {"θ", false},       {"q", false},       {"ʔ", false},
    {"", false},  {"n\u0325", false}, {"a\u030A", false}, {"d\u031A\u0325", false},
};

TEST(IpaVoicing, FirstUnitAndDevoicingRings) {
    // The string made by U16 is a temporary that lives to the end of the full expression, so the
    // pointer from c_str() stays valid during the call.
    for (const VoicingCase &c : kVoicing) EXPECT_EQ(IsIPAVoiced(U16(c.name).c_str()) != 0, c.voiced) << c.name;
    // Null gets the same answer as the empty string: not voiced.
    EXPECT_EQ(IsIPAVoiced(nullptr), 0);
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// The phone table, symbol lookup and the sonority scale.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstring>
#include <string>
#include <vector>

#include "pron/coda_marks.h"
#include "pron/lookup_phone.h"
#include "pron/phone_name_forms.h"
#include "pron/phone_table.h"
#include "pron/sonority.h"
#include "pron_reference_lookup.h"

namespace {

using nlpda::PhoneTable;
using nlpda::SonorityClass;
using nlpda_test::LookupPhone;

// Checks the phone table against a literal copy of its rows, then checks what is built on it:
// lookup by symbol, the name forms with stød and coda mark, and the sonority classes. The later
// tests take their symbols and names from PhoneTable itself, so they rest on the row test holding.
// Lookup is also compared with a plain scan of the table over every text of up to three characters
// from a small alphabet.
struct ExpectedRow {
    const char *symbol;
    std::u16string ipa;
};

// The order counts, since each entry is compared with the table row of the same index. Names are
// written as UTF-16 units, so "b" has two: the letter and the ring below it.
const ExpectedRow kExpectedRows[] = {
    {"SIL", u"\u0023"},      {"i", u"\u0069"},        {"e", u"\u0065"},        {"E", u"\u025B"},
    {"a", u"\u00E6"},        {"A", u"\u0251"},        {"y", u"\u0079"},        {"q", u"\u00F8"},
    {"Q", u"\u0153"},        {"x", u"\u0276"},        {"u", u"\u0075"},        {"o", u"\u006F"},
    {"c", u"\u0254"},        {"O", u"\u0252"},        {"C", u"\u028C"},        {"@", u"\u0259"},
    {"b", u"\u0062\u0325"},  {"d", u"\u0064\u0325"},  {"g", u"\u0067\u030A"},  {"v", u"\u028B"},
    {"f", u"\u0066"},        {"s", u"\u0073"},        {"S", u"\u0255"},        {"m", u"\u006D"},
    {"n", u"\u006E"},        {"l", u"\u006C"},        {"j", u"\u006A"},        {"r", u"\u0281"},
    {"h", u"\u0068"},        {"p", u"\u0070\u02B0"},  {"t", u"\u02A6"},        {"k", u"\u006B\u02B0"},
    {"w", u"\u0077"},        {"D", u"\u00F0"},        {"N", u"\u014B"},        {"i:", u"\u0069\u02D0"},
    {"e:", u"\u0065\u02D0"}, {"E:", u"\u025B\u02D0"}, {"a:", u"\u00E6\u02D0"}, {"A:", u"\u0251\u02D0"},
    {"y:", u"\u0079\u02D0"}, {"q:", u"\u00F8\u02D0"}, {"Q:", u"\u0153\u02D0"}, {"x:", u"\u0276\u02D0"},
    {"u:", u"\u0075\u02D0"}, {"o:", u"\u006F\u02D0"}, {"c:", u"\u0254\u02D0"}, {"O:", u"\u0252\u02D0"},
    {"!", u"\u02C0"},
};

TEST(PhoneTable, HoldsEveryRowInOrderWithPaddedNames) {
    // Must hold before the loop, which uses one index for both arrays.
    ASSERT_EQ(std::size(kExpectedRows), nlpda::kPhoneRowCount);
    for (size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        SCOPED_TRACE(kExpectedRows[i].symbol);
        const auto &row = PhoneTable[i];
        ASSERT_NE(row.symbol, nullptr);
        EXPECT_STREQ(row.symbol, kExpectedRows[i].symbol);
        const std::u16string &ipa = kExpectedRows[i].ipa;
        // Goes through the whole fixed-size name, not just up to its end: for "i" unit 0 must be
        // U+0069 and every later unit zero. The size test comes first so that the expected string
        // is not read past its end.
        for (size_t unit = 0; unit < nlpda::kPhoneIpaUnits; ++unit)
            EXPECT_EQ(row.ipa[unit], unit < ipa.size() ? ipa[unit] : u'\0') << "unit " << unit;
    }
}

TEST(PhoneTable, EndsWithANullRow) {
    // The table has one element more than kPhoneRowCount. Scans that stop at a null symbol, such
    // as ScanPhoneTable below, depend on it.
    const auto &end = PhoneTable[nlpda::kPhoneRowCount];
    EXPECT_EQ(end.symbol, nullptr);
    for (char16_t unit : end.ipa) EXPECT_EQ(unit, u'\0');
}

TEST(LookupPhone, FindsEverySymbolButStodInItsOwnRow) {
    for (size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        SCOPED_TRACE(PhoneTable[i].symbol);
        // Compares addresses, not text: the lookup must return the name stored in this very row.
        // The loop runs over all rows, the stød symbol "!" included.
        EXPECT_EQ(LookupPhone(PhoneTable[i].symbol), PhoneTable[i].ipa);
    }
}

TEST(LookupPhone, MatchesExactlyAndCaseSensitively) {
    struct Case {
        const char *text;
        const char16_t *ipa;  // null: no row
    };
    // The texts without a row are near misses: wrong case, a blank before or after, a tone digit
    // still attached, a letter too many, or a length mark on a vowel that has no long row.
    const Case cases[] = {
        {"SIL", u"#"},    {"sil", nullptr},  {"Sil", nullptr}, {"i:", u"i\u02D0"}, {"i", u"i"},     {"E", u"\u025B"},
        {"e", u"e"},      {"b", u"b\u0325"}, {"t", u"\u02A6"}, {"C:", nullptr},    {"@:", nullptr}, {"", nullptr},
        {"a: ", nullptr}, {" a", nullptr},   {"a2", nullptr},  {"SILL", nullptr},  {"ii", nullptr}, {"Z", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const char16_t *found = LookupPhone(c.text);
        if (c.ipa == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            // Here the text is compared, since the expected name is a literal and not a pointer
            // into the table.
            EXPECT_EQ(std::u16string(found), std::u16string(c.ipa));
        }
    }
}

TEST(LookupPhone, NullTextMatchesNoRow) {
    EXPECT_EQ(LookupPhone(nullptr), nullptr);
    // The length of 1 claims a byte that is not there, so the null pointer has to be noticed
    // before any byte is read.
    EXPECT_EQ(nlpda_test::LookupPhoneSymbol(nullptr, 1), nullptr);
}

// The row lookup finds the row whose name the name lookup gives.
TEST(LookupPhone, TheRowHoldsTheNameFound) {
    for (size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        const char *symbol = PhoneTable[i].symbol;
        EXPECT_EQ(nlpda::LookupPhoneRow(symbol, std::strlen(symbol)), i) << symbol;
    }
    EXPECT_EQ(nlpda::LookupPhoneRow("z", 1), nlpda::kNoPhoneRow);
    // Starts with the valid symbol "i:", so a lookup that accepted a matching beginning would
    // wrongly find a row.
    EXPECT_EQ(nlpda::LookupPhoneRow("i::", 3), nlpda::kNoPhoneRow);
    EXPECT_EQ(nlpda::LookupPhoneRow("", 0), nlpda::kNoPhoneRow);
}

// The names made at compile time are those the runtime steps make: ˀ after
// the table name, then AddCodaMark on either.
TEST(PhoneNameForms, AgreeWithTheStodAndCodaRulesForEveryRow) {
    for (size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        SCOPED_TRACE(PhoneTable[i].symbol);
        const std::u16string plain = PhoneTable[i].ipa;
        // The stød goes on before the coda mark, and AddCodaMark then gets the finished name. The
        // stored forms have to match that order of steps.
        const std::u16string stod = plain + u"\u02C0";
        const auto &forms = nlpda::PhoneNames.of_row[i].form;
        EXPECT_EQ(std::u16string(forms[nlpda::NameFormOf(false, false)]), plain);
        EXPECT_EQ(std::u16string(forms[nlpda::NameFormOf(true, false)]), stod);
        char16_t marked[nlpda::kCodaNameTextUnits];
        ASSERT_TRUE(nlpda::AddCodaMark(plain.c_str(), marked));
        EXPECT_EQ(std::u16string(forms[nlpda::NameFormOf(false, true)]), marked);
        ASSERT_TRUE(nlpda::AddCodaMark(stod.c_str(), marked));
        EXPECT_EQ(std::u16string(forms[nlpda::NameFormOf(true, true)]), marked);
    }
    // A literal check beside the computed ones: for n with both marks, U+031A stands between the
    // letter and the stød, not at the end of the name.
    EXPECT_EQ(std::u16string(nlpda::PhoneNames.of_row[nlpda::LookupPhoneRow("n", 1)].form[3]), u"n\u031A\u02C0");
}

// A counted text holding a zero byte matches no symbol, not even the one the
// bytes before the zero spell.
TEST(LookupPhone, ACountedTextWithAZeroByteMatchesNoRow) {
    // The array has no terminator of its own, so only the length passed says where the text ends.
    // Length 1 gives "i" and is found; lengths 2 and 3 take in the zero byte and are not.
    const char with_zero[] = {'i', '\0', ':'};
    EXPECT_EQ(nlpda_test::LookupPhoneSymbol(with_zero, 2), nullptr);
    EXPECT_EQ(nlpda_test::LookupPhoneSymbol(with_zero, 3), nullptr);
    EXPECT_EQ(nlpda_test::LookupPhoneSymbol(with_zero, 1), LookupPhone("i"));
    EXPECT_EQ(nlpda_test::LookupPhoneSymbol("SIL", 2), nullptr);
}

// The lookup as a plain scan: every row from the first, the first equal
// symbol winning.
const char16_t *ScanPhoneTable(const char *text) {
    // Ends at the null symbol of the closing row, so it needs no row count.
    for (const nlpda::PhoneRow *row = PhoneTable; row->symbol != nullptr; ++row)
        if (nuv_strcmp(text, row->symbol) == 0) return row->ipa;
    return nullptr;
}

// Every byte that stands in a symbol, and some that stand in none (a tone
// digit, a blank, a lower-case "sil" letter, bytes above ASCII).
std::string LookupAlphabet() {
    std::string bytes = "2 zl\x7F\x80\xC3\xFF";
    for (size_t i = 0; i < nlpda::kPhoneRowCount; ++i) bytes += PhoneTable[i].symbol;
    // Each character is kept once. A repeated one would generate the same texts twice, and the
    // number of symbols found at the end would exceed the number of rows.
    std::string alphabet;
    for (char c : bytes)
        if (alphabet.find(c) == std::string::npos) alphabet += c;
    return alphabet;
}

TEST(LookupPhone, AgreesWithTheTableScanOnEveryShortText) {
    const std::string alphabet = LookupAlphabet();
    std::vector<std::string> texts = {""};
    // Each round extends the texts of the previous length, which lie in [from, to), by every
    // character. The end is fixed before the round starts because the loop appends to the same
    // vector. Three rounds reach the longest symbol, "SIL"; an alphabet of 45 characters gives 1 +
    // 45 + 2025 + 91125 = 93196 texts.
    for (size_t length = 1, from = 0; length <= 3; ++length) {
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i)
            for (char c : alphabet) texts.push_back(texts[i] + c);
        from = to;
    }
    size_t found = 0;
    for (const std::string &text : texts) {
        const char16_t *expected = ScanPhoneTable(text.c_str());
        ASSERT_EQ(LookupPhone(text.c_str()), expected) << "\"" << text << "\"";
        // Counted, the text is followed by more bytes that must not count.
        const std::string longer = text + "i:SIL";
        // For the text "i" the bytes are "ii:SIL" with length 1, so a lookup that read on would
        // miss the row. The empty text has length 0 in front of "i:SIL" and must still find
        // nothing.
        ASSERT_EQ(nlpda_test::LookupPhoneSymbol(longer.data(), text.size()), expected) << "\"" << text << "\"";
        if (expected != nullptr) ++found;
    }
    // Every symbol but none of the other texts is found.
    EXPECT_EQ(found, nlpda::kPhoneRowCount);
}

TEST(SonorityClass, OfEveryTableName) {
    struct Case {
        const char *symbol;
        int sonority;
    };
    // Class 5 holds the vowels and silence, and class 1 the least sonorous phones. b, d and g are
    // in class 1 with the voiceless ones because their table names carry a ring.
    const Case cases[] = {
        {"SIL", 5}, {"i", 5},  {"e", 5},  {"E", 5},  {"a", 5},  {"A", 5},  {"y", 5},  {"q", 5},  {"Q", 5},  {"x", 5},
        {"u", 5},   {"o", 5},  {"c", 5},  {"O", 5},  {"C", 5},  {"@", 5},  {"i:", 5}, {"e:", 5}, {"E:", 5}, {"a:", 5},
        {"A:", 5},  {"y:", 5}, {"q:", 5}, {"Q:", 5}, {"x:", 5}, {"u:", 5}, {"o:", 5}, {"c:", 5}, {"O:", 5}, {"v", 4},
        {"j", 4},   {"w", 4},  {"l", 4},  {"m", 3},  {"n", 3},  {"N", 3},  {"D", 2},  {"r", 2},  {"b", 1},  {"d", 1},
        {"g", 1},   {"f", 1},  {"s", 1},  {"S", 1},  {"h", 1},  {"p", 1},  {"t", 1},  {"k", 1},
    };
    // Every row but the stød symbol, which never names a phone.
    ASSERT_EQ(std::size(cases), nlpda::kPhoneRowCount - 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.symbol);
        const char16_t *name = LookupPhone(c.symbol);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(SonorityClass(name), c.sonority);
    }
}

TEST(SonorityClass, SilenceCountsOnlyAsTheWholeName) {
    EXPECT_EQ(SonorityClass(u"#"), 5);
    // "#" alone has the class of a vowel. With another unit after it the name is no longer silence
    // and drops to class 1.
    EXPECT_EQ(SonorityClass(u"#s"), 1);
}

TEST(SonorityClass, VoicingIsReadFromTheWholeName) {
    // A voiced first unit with a devoicing ring is no longer voiced.
    EXPECT_EQ(SonorityClass(u"z"), 2);
    // The ring below and the ring above both cancel voicing: z goes from 2 to 1. The table uses
    // both, the lower for b and d and the upper for g.
    EXPECT_EQ(SonorityClass(u"z\u0325"), 1);
    EXPECT_EQ(SonorityClass(u"v\u030A"), 1);
}

}  // namespace

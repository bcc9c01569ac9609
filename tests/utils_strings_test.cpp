// SPDX-License-Identifier: Apache-2.0
// The utility library's string routines: C semantics, plus null safety.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

namespace {

// Checks the narrow and UTF-16 string helpers against the C functions they resemble, and pins down
// where they go beyond C. A null string counts as empty for lengths, as a copy source and for
// number reading, but compares unequal even to another null. Searching for the terminator finds
// nothing, and numbers out of range saturate. The tests share no state; the copy tests fill their
// buffers with a marker first, so that a write past the expected end shows.
TEST(UtilsStrings, LengthsCountUnitsAndNullIsEmpty) {
    EXPECT_EQ(nuv_strlen(nullptr), 0u);
    EXPECT_EQ(nuv_strlen(""), 0u);
    EXPECT_EQ(nuv_strlen("hus"), 3u);
    EXPECT_EQ(nuv_strlen("\xC3\xA6g"), 3u);  // bytes, not characters
    EXPECT_EQ(nuv_wcslen(nullptr), 0u);
    EXPECT_EQ(nuv_wcslen(u""), 0u);
    EXPECT_EQ(nuv_wcslen(u"\u00E6bler"), 5u);
    EXPECT_EQ(nuv_wcslen(u"a\U0001F600"), 3u);  // a surrogate pair is two units
}

struct NarrowCompareCase {
    const char *a;
    const char *b;
    int sign;  // -1, 0 or 1
};

// Reduces a comparison result to -1, 0 or 1, since C fixes only its sign: 5 gives 1 - 0 = 1 and -3
// gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(UtilsStrings, StrcmpOrdersBytesUnsigned) {
    // The first byte of the two-byte letter is 0xC3, which must sort after z (0x7A). Compared as
    // signed chars it would be -61 and sort before.
    const NarrowCompareCase cases[] = {
        {"", "", 0},      {"abc", "abc", 0}, {"abc", "abd", -1},    {"abd", "abc", 1},    {"ab", "abc", -1},
        {"abc", "ab", 1}, {"", "a", -1},     {"z", "\xC3\xA6", -1}, {"\xC3\xA6", "z", 1}, {"A", "a", -1},
    };
    for (const auto &c : cases) EXPECT_EQ(Sign(nuv_strcmp(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

TEST(UtilsStrings, WcscmpOrdersUnitsUnsigned) {
    struct Case {
        const char16_t *a;
        const char16_t *b;
        int sign;
    };
    // Order goes by 16-bit unit, not by code point: the surrogate pair starts with 0xD83D and so
    // sorts before 0xE000, although the character it encodes has the higher code point.
    const Case cases[] = {
        {u"", u"", 0},
        {u"da-DK", u"da-DK", 0},
        {u"da", u"da-DK", -1},
        {u"da-DK", u"da", 1},
        {u"z", u"\u00E6", -1},
        {u"\uFFFF", u"a", 1},
        {u"\xD83D\xDE00", u"\uE000", -1},
    };
    for (const auto &c : cases) EXPECT_EQ(Sign(nuv_wcscmp(c.a, c.b)), c.sign);
}

// Only inequality is checked, so callers cannot rely on a sign when an operand is null. A shortcut
// for equal addresses has to rule out null first, or two nulls would compare equal.
TEST(UtilsStrings, NullOperandIsUnequalToEverything) {
    EXPECT_NE(nuv_strcmp(nullptr, nullptr), 0);
    EXPECT_NE(nuv_strcmp(nullptr, ""), 0);
    EXPECT_NE(nuv_strcmp("", nullptr), 0);
    EXPECT_NE(nuv_wcscmp(nullptr, nullptr), 0);
    EXPECT_NE(nuv_wcscmp(nullptr, u""), 0);
    EXPECT_NE(nuv_wcscmp(u"", nullptr), 0);
    EXPECT_NE(nuv_wcscmp(nullptr, u"word"), 0);
}

TEST(UtilsStrings, SameTextAtTheSameAddressIsEqual) {
    const char16_t *word = WordTagName();
    EXPECT_EQ(nuv_wcscmp(word, word), 0);
    std::u16string copy = u"word";
    EXPECT_EQ(nuv_wcscmp(word, copy.c_str()), 0);
    const char *text = "tekst";
    EXPECT_EQ(nuv_strcmp(text, text), 0);
}

TEST(UtilsStrings, StrchrFindsMembersButNeverTheTerminator) {
    const char *set = ".,?!";
    EXPECT_EQ(nuv_strchr(set, '.'), set);
    EXPECT_EQ(nuv_strchr(set, '?'), set + 2);
    EXPECT_EQ(nuv_strchr(set, 'a'), nullptr);
    // C's strchr would return the terminator's address here. Null lets a membership test treat the
    // character 0 as not in the set.
    EXPECT_EQ(nuv_strchr(set, 0), nullptr);
    EXPECT_EQ(nuv_strchr("", 'a'), nullptr);
    EXPECT_EQ(nuv_strchr(nullptr, 'a'), nullptr);
    EXPECT_EQ(nuv_strchr(nullptr, 0), nullptr);
}

TEST(UtilsStrings, StrchrTakesCAsAByte) {
    // The bytes are 0x61, 0xC3 and 0xA6, so the match is at index 2. Where char is signed the cast
    // below yields -90, which must find the same byte as 0xA6.
    const char *set = "a\xC3\xA6";
    // A char above 0x7F may reach the call sign-extended or not.
    EXPECT_EQ(nuv_strchr(set, static_cast<char>(0xA6)), set + 2);
    EXPECT_EQ(nuv_strchr(set, 0xA6), set + 2);
    EXPECT_EQ(nuv_strchr(set, 0x100), nullptr);  // the byte 0
}

TEST(UtilsStrings, WcschrFindsMembersButNeverTheTerminator) {
    const char16_t *set = u".,?\u00BB";
    EXPECT_EQ(nuv_wcschr(set, u'.'), set);
    EXPECT_EQ(nuv_wcschr(set, u'\u00BB'), set + 3);
    EXPECT_EQ(nuv_wcschr(set, u'a'), nullptr);
    EXPECT_EQ(nuv_wcschr(set, 0), nullptr);
    EXPECT_EQ(nuv_wcschr(u"", u'a'), nullptr);
    EXPECT_EQ(nuv_wcschr(nullptr, u'a'), nullptr);
}

TEST(UtilsStrings, WcscpyCopiesWithTerminator) {
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(nuv_wcscpy(buffer, u"hus"), buffer);
    EXPECT_EQ(std::u16string(buffer), u"hus");
    // The text and its terminator take indexes 0 to 3, so the marker at 4 must survive.
    EXPECT_EQ(buffer[4], u'#');
    EXPECT_EQ(nuv_wcscpy(buffer, u""), buffer);
    EXPECT_EQ(buffer[0], 0);
}

TEST(UtilsStrings, WcscpyTakesNullAsEmpty) {
    char16_t buffer[4] = {u'x', u'y', u'z', 0};
    EXPECT_EQ(nuv_wcscpy(buffer, nullptr), buffer);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(nuv_wcscpy(nullptr, u"a"), nullptr);
}

TEST(UtilsStrings, WcsncpyWritesExactlyNUnitsWithoutTerminator) {
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(nuv_wcsncpy(buffer, u"danske", 3), buffer);
    // The length is given because no terminator was written; reading up to one would run on into
    // the markers.
    EXPECT_EQ(std::u16string(buffer, 3), u"dan");
    EXPECT_EQ(buffer[3], u'#');

    std::fill(std::begin(buffer), std::end(buffer), u'#');
    nuv_wcsncpy(buffer, u"abc", 0);
    EXPECT_EQ(buffer[0], u'#');
}

TEST(UtilsStrings, WcsncpyPadsAShortSourceWithZeros) {
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // Two units are copied, indexes 2 to 4 become zero to make up five, and index 5 keeps its
    // marker.
    nuv_wcsncpy(buffer, u"ab", 5);
    EXPECT_EQ(buffer[0], u'a');
    EXPECT_EQ(buffer[1], u'b');
    for (int i = 2; i < 5; ++i) EXPECT_EQ(buffer[i], 0) << i;
    EXPECT_EQ(buffer[5], u'#');

    std::fill(std::begin(buffer), std::end(buffer), u'#');
    nuv_wcsncpy(buffer, nullptr, 2);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(buffer[2], u'#');
}

TEST(UtilsStrings, AtoiReadsLikeC) {
    struct Case {
        const char *text;
        int value;
    };
    // Leading whitespace and one sign directly before the digits are accepted, and reading stops
    // at the first other character. With no digits read by then the result is 0, as for - 5.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"-17", -17},
        {"+8", 8},
        {"   12", 12},
        {"\t\n\v\f\r 5", 5},
        {"12abc", 12},
        {"3 4", 3},
        {"1.5", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"+-1", 0},
        {"--1", 0},
        {"- 5", 0},
        {"-000123", -123},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483647", -INT_MAX},
    };
    for (const auto &c : cases) EXPECT_EQ(nuv_atoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(UtilsStrings, AtoiSaturatesOnOverflow) {
    struct Case {
        const char *text;
        int value;
    };
    // The first two rows cross the limit at different steps: 214748364 can still take another
    // digit, but not 8, while 214748365 is already too large for any. The last row has 29 digits
    // yet fits, so saturation must depend on the value and not on the digit count.
    const Case cases[] = {
        {"2147483648", INT_MAX},
        {"2147483650", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"+99999999999999999999999x", INT_MAX},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
        {"00000000000000000002147483647", INT_MAX},
    };
    for (const auto &c : cases) EXPECT_EQ(nuv_atoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(UtilsStrings, AtoiOfNullIsZero) { EXPECT_EQ(nuv_atoi(nullptr), 0); }

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// The module's converter: the named readers, the month reader and the
// say-as reader with its four types, reached as the host reaches them.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "lang/nlp_da.h"
#include "numbers/converter.h"
#include "numbers/say_as.h"
#include "numbers_fixture.h"

namespace {

using namespace nlpda;

using nlpda_test::Output;
using nlpda_test::Reading;

// A converter made as the module makes it, released with the fixture.
class DanishConverter : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads through a
    // null converter. TearDown still runs then and hands that null to HConverter_delete.
    void SetUp() override { ASSERT_NE(converter_, nullptr); }
    void TearDown() override { HConverter_delete(converter_); }

    // Reads through the converter's by-name entry. The text is copied into the Reading before out
    // is destroyed, so the result may outlive the output string.
    Reading Read(const char *name, const char *text, const char *prior = "") {
        Output out(prior);
        const int result = HConverter_read(converter_, name, text, out.get());
        return {result, out.str()};
    }

    // sep1 is the decimal mark and sep2 the grouping mark: passing "," and "." gives the same
    // reading of 1.234,5 as passing null for both.
    Reading SayAs(const char *type, const char *text, const char *prior = "", const char *sep1 = nullptr,
                  const char *sep2 = nullptr) {
        Output out(prior);
        const int result = HConverter_sayAs(converter_, type, text, sep1, sep2, out.get());
        return {result, out.str()};
    }

    // Reads every case as type, with both separators null, and checks its
    // result and what the output holds.
    void ExpectSayAs(const char *type, std::initializer_list<nlpda_test::ReadingCase> cases) {
        for (const nlpda_test::ReadingCase &c : cases) {
            // PrintToString quotes the text and escapes tabs and line ends, so a case made only of
            // blanks can still be told apart in a failure message.
            SCOPED_TRACE(::testing::PrintToString(std::string(c.prior) + "|" + c.text));
            const Reading reading = SayAs(type, c.text, c.prior);
            EXPECT_EQ(reading.result, c.result);
            EXPECT_EQ(reading.text, c.output);
        }
    }

    // Reads text as a cardinal into an output that must grow for every word,
    // with allocation n failing, for n = 1..last. Each reading answers 0, -9
    // (output as it was) or the failed append's own code with the output
    // holding the start of the whole reading; nothing leaks. Returns what the
    // readings that stopped at a failed append left.
    std::vector<std::string> CardinalStoppedAtFailedAppends(const char *text, unsigned long last) {
        // Read before any failure is armed, as the reference that each stopped output must be a
        // beginning of.
        const std::string whole = SayAs("cardinal", text).text;
        std::vector<std::string> stopped;
        for (unsigned long n = 1; n <= last; ++n) {
            SCOPED_TRACE(n);
            // Made before the failure is armed, so that n counts the reader's allocations and not
            // this string's own. The live block count below is also taken with out already alive.
            Output out("", 0);
            const long before = nuv_live_blocks();
            nuv_fail_allocation(n);
            const int result = HConverter_sayAs(converter_, "cardinal", text, nullptr, nullptr, out.get());
            // Disarmed at once: when n is larger than the number of allocations the reading made,
            // the failure is still pending and would strike a later round.
            nuv_fail_allocation(0);
            EXPECT_EQ(nuv_live_blocks(), before);
            EXPECT_TRUE(result == 0 || result == -9 || result == NUV_ERR_FAIL) << result;
            if (result == -9) {
                EXPECT_EQ(out.str(), "");
            }
            if (result == NUV_ERR_FAIL) {
                // rfind with start 0 can only match at the front, so this is a prefix test. For
                // "-12" the whole is "min tolv"; an output of "min " passes, and so does an empty
                // one.
                EXPECT_EQ(whole.rfind(out.str(), 0), 0u) << out.str();
                stopped.push_back(out.str());
            }
        }
        return stopped;
    }

    // GoogleTest builds a new fixture object for each test, so each test gets its own converter,
    // made before SetUp checks it.
    HConverter converter_ = DA_createConverter("da-DK");
};

// ---------------------------------------------------------------- creation

TEST(CreateConverter, CarriesTheTagItWasGiven) {
    HConverter converter = DA_createConverter("da-DK");
    ASSERT_NE(converter, nullptr);
    EXPECT_STREQ(HConverter_tag(converter), "da-DK");
    HConverter_delete(converter);
}

// Two ways to get null: no tag, and a failed first allocation. In the second case the live block
// count shows that nothing half made stays behind.
TEST(CreateConverter, NullWhenTheConverterCannotBeMade) {
    EXPECT_EQ(DA_createConverter(nullptr), nullptr);
    const long before = nuv_live_blocks();
    nuv_fail_allocation(1);
    HConverter converter = DA_createConverter("da-DK");
    nuv_fail_allocation(0);
    EXPECT_EQ(converter, nullptr);
    // Deleting a null converter has to be harmless, as the fixture's TearDown relies on it too
    // when creation fails.
    HConverter_delete(converter);
    EXPECT_EQ(nuv_live_blocks(), before);
}

TEST_F(DanishConverter, NamedReaders) {
    struct Case {
        const char *name;
        const char *text;
        int result;
        const char *output;
    };
    // The same 2024 shows how the readers differ: digit by digit, as a cardinal, and with only the
    // last word made ordinal. Empty text is -10 for each named reader, while a name that matches
    // no reader is NUV_ERR_NOT_FOUND.
    const Case cases[] = {
        {"xnd", "2024", 0, "to nul to fire"},
        {"xn", "2024", 0, "to tusind fire en tyve"},
        {"xord", "2024", 0, "to tusind fire en tyvende"},
        {"xmonth", "5", 0, "maj"},
        {"xn", "", -10, ""},
        {"xord", "", -10, ""},
        {"xnd", "", -10, ""},
        {"xmonth", "", -10, ""},
        {"xyz", "1", NUV_ERR_NOT_FOUND, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.text);
        const Reading reading = Read(c.name, c.text);
        EXPECT_EQ(reading.result, c.result);
        EXPECT_EQ(reading.text, c.output);
    }
}

// ---------------------------------------------------------------- month

TEST(ReadMonth, NamesEveryMonth) {
    const char *const names[] = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                                 "juli",   "august",  "september", "oktober", "november", "december"};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        Output out;
        EXPECT_EQ(ReadMonth(std::to_string(month).c_str(), out.get()), 0);
        // The names start at index 0, so month 5 is checked against names[4], "maj".
        EXPECT_EQ(out.str(), names[month - 1]);
    }
}

// A number outside 1 to 12, or no number, still answers 0 and writes nothing, so a 0 does not
// promise a word. "13" after "den" leaves "den" without even the joining blank. The twenty nines
// do not fit a 64-bit integer and must still count as out of range, not wrap round to some month.
TEST(ReadMonth, Cases) {
    nlpda_test::ExpectReadings(ReadMonth, {
                                              {"03", "", 0, "marts"},
                                              {"12", "", 0, "december"},
                                              {"0", "", 0, ""},
                                              {"13", "", 0, ""},
                                              {"-1", "", 0, ""},
                                              {"abc", "", 0, ""},
                                              {"99999999999999999999", "", 0, ""},
                                              {"", "", -10, ""},
                                              {"3", "den", 0, "den marts"},
                                              {"3", "den ", 0, "den marts"},
                                              {"13", "den", 0, "den"},
                                          });
    // Null arguments are tested outside the table because its trace message joins the text to a
    // std::string, which must not be given a null pointer.
    Output out;
    EXPECT_EQ(ReadMonth(nullptr, out.get()), -10);
    EXPECT_EQ(ReadMonth("1", nullptr), -10);
}

// ---------------------------------------------------------------- say-as

TEST_F(DanishConverter, SayAsCardinalBySignIntegerAndFraction) {
    struct Case {
        const char *text;
        const char *output;
    };
    // The word "en" is both the number one and the joiner between units and tens: 42 reads "to en
    // fyrre", units first. A sign alone is read as its word, blanks round the number are ignored,
    // and grouping points vanish. The last fraction has 16 digits, one more than are read as
    // groups, so it is read digit by digit.
    const Case cases[] = {
        {"-12,5", "min tolv komma fem"},
        {"+3", "plus tre"},
        {"3,05", "tre komma nul fem"},
        {"3,0", "tre komma nul"},
        {"-", "min"},
        {"1.234,5", "en tusind to hundrede en fire en tredive komma fem"},
        {"1.000.000", "en milion"},
        {" 42 ", "to en fyrre"},
        {"0", "nul"},
        {"12,1234567890123456", "tolv komma en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = SayAs("cardinal", c.text);
        EXPECT_EQ(reading.result, 0);
        EXPECT_EQ(reading.text, c.output);
    }
}

// A fraction's leading zeros are part of the number: each reads "nul", and
// the digits after them read as one cardinal, so 3,05 and 3,5 differ.
TEST_F(DanishConverter, SayAsCardinalReadsEveryLeadingZeroOfTheFraction) {
    // Only leading zeros are spelled out; zeros after another digit count towards the value. So
    // 3,0100 is one "nul" and then 100, "en hundrede", and 3,50 is 50, "halvtreds", not the "fem"
    // of 3,5. A fraction of zeros alone reads each one and adds no further word.
    ExpectSayAs("cardinal",
                {
                    {"3,05", "", 0, "tre komma nul fem"},
                    {"3,005", "", 0, "tre komma nul nul fem"},
                    {"3,00", "", 0, "tre komma nul nul"},
                    {"3,0", "", 0, "tre komma nul"},
                    {"3,5", "", 0, "tre komma fem"},
                    {"3,50", "", 0, "tre komma halvtreds"},
                    {"3,0012", "", 0, "tre komma nul nul tolv"},
                    {"3,0100", "", 0, "tre komma nul en hundrede"},
                    {"0,05", "", 0, "nul komma nul fem"},
                    {"-3,05", "", 0, "min tre komma nul fem"},
                    {"+0,007", "", 0, "plus nul komma nul nul syv"},
                    {",05", "", 0, "komma nul fem"},
                    {"-,00", "", 0, "min komma nul nul"},
                    {"1.234,05", "", 0, "en tusind to hundrede en fire en tredive komma nul fem"},
                    {"3,05", "abc", 0, "abc tre komma nul fem"},
                    {",05", "abc ", 0, "abc komma nul fem"},
                    // After the zeros, 16 significant digits are read digit by digit.
                    {"3,01234567890123456", "", 0,
                     "tre komma nul en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
                    {"3,000000000000000000001", "", 0,
                     "tre komma nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul nul en"},
                });
}

// The zeros of a fraction are appends of the say-as reader's own: a failed
// growth for one of them ends the reading there, the output keeping the words
// before it.
TEST_F(DanishConverter, SayAsCardinalStopsAtAFailedFractionZero) {
    // The search below rests on this exact wording: three zeros, then "fem" as the closing word.
    // If it changed, the search could pass or fail for the wrong reason.
    ASSERT_EQ(SayAs("cardinal", ",0005").text, "komma nul nul nul fem");
    const std::vector<std::string> stopped = CardinalStoppedAtFailedAppends(",0005", 16);
    // An output that begins with "komma nul" but lacks "fem" proves that some reading got as far
    // as the zeros and ended before the closing word.
    EXPECT_TRUE(std::any_of(stopped.begin(), stopped.end(), [](const std::string &out) {
        return out.rfind("komma nul", 0) == 0 && out.find("fem") == std::string::npos;
    }));
}

TEST_F(DanishConverter, SayAsCardinalSeparators) {
    // Null separators are Danish notation; given ones are passed on.
    EXPECT_EQ(SayAs("cardinal", "1.234,5").text, SayAs("cardinal", "1.234,5", "", ",", ".").text);
    // With the two marks exchanged in both the text and the arguments, the words stay the same.
    const Reading swapped = SayAs("cardinal", "1,234.5", "", ".", ",");
    EXPECT_EQ(swapped.result, 0);
    EXPECT_EQ(swapped.text, "en tusind to hundrede en fire en tredive komma fem");
    // By default the point is the grouping mark, even with a single digit after it, so "1.5" is
    // fifteen.
    EXPECT_EQ(SayAs("cardinal", "1.5", "", nullptr, nullptr).text, "femten");
}

// A joining blank is added only when the text already there does not end in one, so "abc" and "abc
// " give the same output.
TEST_F(DanishConverter, SayAsCardinalAfterTextAlreadyThere) {
    EXPECT_EQ(SayAs("cardinal", "12", "abc").text, "abc tolv");
    EXPECT_EQ(SayAs("cardinal", "12", "abc ").text, "abc tolv");
    // The sign word is a word of its own, never glued to the text before it.
    EXPECT_EQ(SayAs("cardinal", "-12", "abc").text, "abc min tolv");
    EXPECT_EQ(SayAs("cardinal", "+3", "abc ").text, "abc plus tre");
}

// No "nul" is supplied for a missing integer part: ",5" starts at "komma", whereas a written zero,
// as in "0,05", is read.
TEST_F(DanishConverter, SayAsCardinalFractionWithoutIntegerPartStartsWithAWord) {
    EXPECT_EQ(SayAs("cardinal", ",5").text, "komma fem");
    EXPECT_EQ(SayAs("cardinal", "-,5").text, "min komma fem");
    EXPECT_EQ(SayAs("cardinal", ",5", "abc").text, "abc komma fem");
}

TEST_F(DanishConverter, SayAsCardinalPassesTheSplitErrorOnAndWritesNothing) {
    // A letter, a second decimal mark, a double sign and a sign at the end each fail. The prior
    // text keeps its exact form, with no joining blank, so the error has to be found before the
    // first append.
    for (const char *text : {"12a", "1,2,3", "--1", "1-"}) {
        SCOPED_TRACE(text);
        const Reading reading = SayAs("cardinal", text, "abc");
        EXPECT_EQ(reading.result, NUV_ERR_FAIL);
        EXPECT_EQ(reading.text, "abc");
    }
}

// Whichever allocation fails, the reading is whole, or refused with the
// output as it was (no work string), or stopped at a failed append; nothing
// leaks.
TEST_F(DanishConverter, SayAsCardinalUnderAFailedAllocation) {
    const std::string whole = SayAs("cardinal", "-12,5").text;
    bool refused_once = false;
    for (unsigned long n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // The default capacity has room for the whole reading after "abc", so the output need not
        // grow and the failures fall on the reader's own strings.
        Output out("abc");
        const long before = nuv_live_blocks();
        nuv_fail_allocation(n);
        const int result = HConverter_sayAs(converter_, "cardinal", "-12,5", nullptr, nullptr, out.get());
        nuv_fail_allocation(0);
        EXPECT_EQ(nuv_live_blocks(), before);
        if (result == 0) {
            EXPECT_EQ(out.str(), "abc " + whole);
        } else {
            EXPECT_TRUE(result == -9 || result == NUV_ERR_FAIL) << result;
            // Both error codes must leave the prior text alone here. This is stricter than
            // CardinalStoppedAtFailedAppends, where the output itself has to grow and may keep a
            // part of the reading.
            EXPECT_EQ(out.str(), "abc");
            refused_once = refused_once || result == -9;
        }
    }
    // Without this the loop would also pass if no armed failure ever took effect, since every
    // reading would then answer 0.
    EXPECT_TRUE(refused_once);
}

// With an output that must grow for every word, a failed growth ends the
// reading where it stands, at the sign word too.
TEST_F(DanishConverter, SayAsCardinalStopsAtAFailedAppend) {
    const std::vector<std::string> stopped = CardinalStoppedAtFailedAppends("-12", 12);
    // An empty stopped output means that the very first word, "min", could not be appended and
    // that the failure was reported, not passed over to read "tolv" alone.
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), ""), stopped.end());
}

TEST_F(DanishConverter, SayAsOtherTypes) {
    struct Case {
        const char *type;
        const char *text;
        const char *prior;
        int result;
        const char *output;
    };
    // Type names are matched exactly: "Cardinal" and "date" match no reader, yet answer 0 and
    // leave the output as it was. An empty type or an empty text is -10 instead. "digits" given a
    // text without digits also answers 0 and adds nothing.
    const Case cases[] = {
        {"ordinal", "7", "", 0, "syvende"},
        {"ordinal", "101", "den", 0, "den en hundrede første"},
        {"digits", "2024", "", 0, "to nul to fire"},
        {"digits", "x", "abc", 0, "abc"},
        {"date", "2024", "abc", 0, "abc"},
        {"Cardinal", "7", "", 0, ""},
        {"", "7", "abc", -10, "abc"},
        {"cardinal", "", "abc", -10, "abc"},
        {"characters", "", "abc", -10, "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + "|" + c.text);
        const Reading reading = SayAs(c.type, c.text, c.prior);
        EXPECT_EQ(reading.result, c.result);
        EXPECT_EQ(reading.text, c.output);
    }
}

// ReadSayAs takes text, output, type, while HConverter_sayAs takes type, text and the output last.
// Text and type are both C strings, so the compiler will not notice if the two are exchanged.
TEST(ReadSayAs, NullArgumentsAreInvalid) {
    Output out("abc");
    EXPECT_EQ(ReadSayAs(nullptr, out.get(), "cardinal", nullptr, nullptr), -10);
    EXPECT_EQ(ReadSayAs("1", out.get(), nullptr, nullptr, nullptr), -10);
    EXPECT_EQ(ReadSayAs("1", nullptr, "cardinal", nullptr, nullptr), -10);
    EXPECT_EQ(out.str(), "abc");
}

TEST(ReadSayAs, NoWorkStringGivesMinusNine) {
    Output out("abc");
    const long before = nuv_live_blocks();
    // out already exists, so the first allocation from here on is the reader's work string.
    nuv_fail_allocation(1);
    EXPECT_EQ(ReadSayAs("-12,5", out.get(), "cardinal", nullptr, nullptr), -9);
    nuv_fail_allocation(0);
    EXPECT_EQ(out.str(), "abc");
    EXPECT_EQ(nuv_live_blocks(), before);
}

TEST_F(DanishConverter, SayAsCharacters) {
    // Unlike the other types, this one replaces what the output held: "ab" after "xyz" gives "a
    // b", and a text of blanks leaves it empty. Only an empty text, which is -10, keeps the prior
    // text. Blanks are dropped, digits become words, and other characters stand for themselves.
    ExpectSayAs("characters", {
                                  {"A1 b", "", 0, "A en b"},
                                  {" \t \t", "", 0, ""},
                                  {" \t\r\n", "xyz", 0, ""},
                                  {"ab", "xyz", 0, "a b"},
                                  {"2024", "", 0, "to nul to fire"},
                                  {"a-b.", "", 0, "a - b ."},
                                  {"æble", "", 0, "æ b l e"},
                                  {"Ø5", "", 0, "Ø fem"},
                                  {"1€", "", 0, "en €"},
                                  {"a\xF0\x9F\x98\x80"
                                   "b",
                                   "", 0, "a \xF0\x9F\x98\x80 b"},  // a character of four bytes
                              });
}

// Broken UTF-8: a stray byte is a character of its own and a cut sequence
// never reaches past the terminator or swallows the next character.
TEST_F(DanishConverter, SayAsCharactersOnBrokenUtf8) {
    struct Case {
        const char *text;
        const char *output;
    };
    // The literals are split because a hex escape takes in every hex digit after it: "\xC3a" would
    // be one escape, not two characters. A sequence ends at the first byte that cannot continue
    // it, so E2 82 followed by "5" gives the two bytes together and then "fem". Continuation bytes
    // without a lead, as in B8 B8, are separated one by one.
    const Case cases[] = {
        {"\xC3", "\xC3"},
        {"\xC3"
         "a",
         "\xC3 a"},
        {"\xE2\x82", "\xE2\x82"},
        {"\xE2\x82"
         "5",
         "\xE2\x82 fem"},
        {"\x80"
         "a",
         "\x80 a"},
        {"\xB8\xB8", "\xB8 \xB8"},
        {"\xFF"
         "1",
         "\xFF en"},
        {"\xC3\xC3\xB8", "\xC3 \xC3\xB8"},
        {"\xF0\x9F\x98", "\xF0\x9F\x98"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        const Reading reading = SayAs("characters", c.text);
        EXPECT_EQ(reading.result, 0);
        EXPECT_EQ(reading.text, c.output);
    }
}

// Tests the form only: each lead byte must be followed by as many continuation bytes as it
// announces. The value of the code point is not examined.
bool IsValidUtf8(const std::string &text) {
    for (std::size_t i = 0; i < text.size();) {
        // char may be signed, in which case bytes from 0x80 up would be negative and pass for
        // ASCII.
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead give the length: 0xC3 >> 5 is 6, so 2; 0xE2 >> 4 is 14, so 3;
        // 0xF0 >> 3 is 30, so 4. A continuation byte such as 0x80 matches none and gives 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // Must come before the loop over the continuation bytes, which would otherwise read past
        // the end of a cut sequence. A length of 0 would also leave i where it is and never
        // finish.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST_F(DanishConverter, SayAsCharactersKeepsValidUtf8Valid) {
    // Mixes characters of one, two and three bytes, with blanks and a tab between them.
    const std::string text = "Æbleskiver 3 på Øster-Fælled, 1½ € — “ja”!\tå";
    // Checks the literal itself first; otherwise a wrongly encoded source file would look like an
    // error of the reader.
    ASSERT_TRUE(IsValidUtf8(text));
    const Reading reading = SayAs("characters", text.c_str());
    EXPECT_EQ(reading.result, 0);
    EXPECT_TRUE(IsValidUtf8(reading.text)) << reading.text;
    // "3" and "1" become words, but "½" is no decimal digit and stays as it is.
    EXPECT_EQ(reading.text, "Æ b l e s k i v e r tre p å Ø s t e r - F æ l l e d , en ½ € — “ j a ” ! å");
}

TEST_F(DanishConverter, SayAsCharactersStopsAtTheFirstFailedAppend) {
    Output out("", 2);
    const long before = nuv_live_blocks();
    nuv_fail_allocation(1);  // "a" and its blank fit; "b" needs the string to grow
    const int result = HConverter_sayAs(converter_, "characters", "ab", nullptr, nullptr, out.get());
    nuv_fail_allocation(0);
    EXPECT_EQ(result, NUV_ERR_FAIL);
    // The blank goes in before the character it leads up to, so stopping at "b" leaves it at the
    // end. What was already written is not taken back.
    EXPECT_EQ(out.str(), "a ");
    EXPECT_EQ(nuv_live_blocks(), before);
}

}  // namespace

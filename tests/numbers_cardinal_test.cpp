// SPDX-License-Identifier: Apache-2.0
// The digit filter, the group split, the reading below a thousand and the
// two digit readers: "xnd" (digit by digit) and "xn" (cardinal).
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "numbers/cardinal.h"
#include "numbers_fixture.h"

namespace {

using namespace nlpda;

using nlpda_test::Output;
using nlpda_test::Read;
using nlpda_test::Reading;

// Gives back the whole output, prior text included, so that callers can check how the reading is
// set off from it.
std::string BelowThousand(int value, const char *prior = "") {
    Output out(prior);
    ReadBelowThousand(value, out.get());
    return out.str();
}

// ---------------------------------------------------------------- filter

TEST(KeepDigits, KeepsOnlyAsciiDigitsInOrder) {
    struct Case {
        const char *text;
        const char *kept;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", ""},
        {"1.234.567", "1234567"},
        {"-42", "42"},
        {" 0 0\t7x", "007"},
        {"\xC2\xB9\xC3\xB8"
         "5\xFF"
         "6",
         "56"},  // superscript one, ø, 0xFF
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Output scratch;
        EXPECT_EQ(KeepDigits(c.text, scratch.get()), static_cast<long>(std::string(c.kept).size()));
        EXPECT_EQ(scratch.str(), c.kept);
    }
}

TEST(KeepDigits, AppendsAfterWhatTheScratchHolds) {
    Output scratch("9");
    // The result is the length of the whole scratch, not the number of digits added: the 9 was
    // there, 1 and 2 are added, and 3 comes back.
    EXPECT_EQ(KeepDigits("a1b2", scratch.get()), 3);
    EXPECT_EQ(scratch.str(), "912");
}

TEST(KeepDigits, NullTextKeepsNothing) {
    Output scratch;
    EXPECT_EQ(KeepDigits(nullptr, scratch.get()), 0);
}

TEST(KeepDigits, ReportsADigitThatCouldNotBeKept) {
    // There is room for one byte: the first digit fits and the second needs the scratch to grow,
    // which is the allocation made to fail.
    Output scratch("", 1);
    const long before = nuv_live_blocks();
    nuv_fail_allocation(1);  // the growth for the second digit
    EXPECT_LT(KeepDigits("12", scratch.get()), 0);
    nuv_fail_allocation(0);
    // What was kept before the failure stays in the scratch, so the negative result is what tells
    // the caller that the digits are incomplete.
    EXPECT_EQ(scratch.str(), "1");
    EXPECT_EQ(nuv_live_blocks(), before);
}

// ---------------------------------------------------------------- groups

TEST(SplitGroups, GroupsOfThreeFromTheRight) {
    struct Case {
        const char *digits;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {"7", {7}},
        {"12", {12}},
        {"123", {123}},
        {"1234", {1, 234}},
        {"123456", {123, 456}},
        {"12000", {12, 0}},
        {"1000000", {1, 0, 0}},
        {"999999999999999", {999, 999, 999, 999, 999}},
        {"100200300400500", {100, 200, 300, 400, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digits);
        const DigitGroups groups = SplitGroups(c.digits);
        ASSERT_EQ(groups.count, static_cast<int>(c.groups.size()));
        for (int i = 0; i < groups.count; ++i) EXPECT_EQ(groups.values[i], c.groups[i]) << "group " << i;
    }
}

TEST(SplitGroups, RefusesWhatCannotBeGrouped) {
    const char *const refused[] = {
        nullptr, "", "1234567890123456", "12a", "-1", "1 2",
    };
    for (const char *digits : refused) {
        SCOPED_TRACE(digits ? digits : "<null>");
        EXPECT_EQ(SplitGroups(digits).count, 0);
    }
}

// ---------------------------------------------------------------- below a thousand

TEST(ReadBelowThousand, ReadsUnitsBeforeTensAndJoinsHundreds) {
    struct Case {
        int value;
        const char *reading;
    };
    // The word en serves both as the numeral one and as the joint between parts: 21 is unit en,
    // joint en, then tyve, and 101 is en hundrede, joint en, unit en. A zero unit or a zero rest
    // drops its joint, as in 20 and 100.
    const Case cases[] = {
        {1, "en"},
        {7, "syv"},
        {10, "ti"},
        {13, "tretten"},
        {19, "nitten"},
        {20, "tyve"},
        {21, "en en tyve"},
        {25, "fem en tyve"},
        {30, "tredive"},
        {40, "fyrre"},
        {50, "halvtreds"},
        {60, "tres"},
        {70, "halvfjerds"},
        {80, "firs"},
        {99, "ni en halvfems"},
        {100, "en hundrede"},
        {101, "en hundrede en en"},
        {110, "en hundrede en ti"},
        {120, "en hundrede en tyve"},
        {345, "tre hundrede en fem en fyrre"},
        {600, "seks hundrede"},
        {999, "ni hundrede en ni en halvfems"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BelowThousand(c.value), c.reading);
    }
}

TEST(ReadBelowThousand, SeparatesFromTextAlreadyThere) {
    EXPECT_EQ(BelowThousand(7, "abc"), "abc syv");
    EXPECT_EQ(BelowThousand(7, "abc "), "abc syv");
    EXPECT_EQ(BelowThousand(345, "x"), "x tre hundrede en fem en fyrre");
    // With no hundreds the unit is the first word written, so the blank has to come before it; in
    // 345 it comes before the hundreds.
    EXPECT_EQ(BelowThousand(45, "x"), "x fem en fyrre");
}

TEST(ReadBelowThousand, ValuesOutsideItsRangeWriteNothing) {
    // Zero is outside the range too, as 1 to 999 are what can be read. A group of zeros thus stays
    // silent, and the word nul has to come from elsewhere.
    for (int value : {0, -1, 1000, 123456}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(BelowThousand(value, "abc"), "abc");
    }
}

// ---------------------------------------------------------------- digit by digit

TEST(ReadDigits, ReadsEveryDigitAsAWord) {
    nlpda_test::ExpectReadings(ReadDigits, {
                                               {"0123456789", "", 0, "nul en to tre fire fem seks syv otte ni"},
                                               {"12-34", "", 0, "en to tre fire"},
                                               {"2024", "", 0, "to nul to fire"},
                                               {"x", "", 0, ""},
                                               {"x", "abc", 0, "abc"},
                                               {"7", "abc", 0, "abc syv"},
                                               {"7", "abc ", 0, "abc syv"},
                                               {"", "", -10, ""},
                                               {"", "abc", -10, "abc"},
                                           });
}

TEST(ReadDigits, NullArgumentsAreInvalid) {
    Output out;
    EXPECT_EQ(ReadDigits(nullptr, out.get()), -10);
    EXPECT_EQ(ReadDigits("1", nullptr), -10);
    EXPECT_EQ(out.str(), "");
}

// ---------------------------------------------------------------- cardinal

TEST(ReadCardinal, ReadsNumbers) {
    struct Case {
        const char *text;
        const char *reading;
    };
    const Case cases[] = {
        {"0", "nul"},
        {"000", "nul"},
        {"7", "syv"},
        {"007", "syv"},
        {"-42", "to en fyrre"},
        {"13", "tretten"},
        {"100", "en hundrede"},
        {"101", "en hundrede en en"},
        {"1000", "en tusind"},
        {"1001", "en tusind en"},
        {"1100", "en tusind en hundrede"},
        {"12000", "tolv tusind"},
        {"12345", "tolv tusind tre hundrede en fem en fyrre"},
        {"2000000", "to milion"},
        {"1000001", "en milion en"},
        {"1.234.567", "en milion to hundrede en fire en tredive tusind fem hundrede en syv en tres"},
        {"1000000000", "en milliard"},
        {"1000000000000", "en billion"},
        {"1000000000001", "en billion en"},
        {"123456789012345",
         "en hundrede en tre en tyve billion fire hundrede en seks en halvtreds milliard syv "
         "hundrede en ni en firs milion tolv tusind tre hundrede en fem en fyrre"},
        {"999999999999999",
         "ni hundrede en ni en halvfems billion ni hundrede en ni en halvfems milliard ni hundrede "
         "en ni en halvfems milion ni hundrede en ni en halvfems tusind ni hundrede en ni en "
         "halvfems"},
        {"1234567890123456", "en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
        {"0001234567890123456", "nul nul nul en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
        {"000000000000000000001", "en"},
        {"00000000000000000000", "nul"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = Read(ReadCardinal, c.text);
        EXPECT_EQ(reading.result, 0);
        EXPECT_EQ(reading.text, c.reading);
    }
}

TEST(ReadCardinal, EveryWordBelowTwentyAndEveryTens) {
    const char *const below_twenty[] = {
        "nul", "en",     "to",   "tre",     "fire",    "fem",    "seks",    "syv",    "otte",  "ni",
        "ti",  "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten",
    };
    for (int value = 0; value < 20; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Read(ReadCardinal, std::to_string(value).c_str()).text, below_twenty[value]);
    }
    const char *const tens[] = {"tyve", "tredive", "fyrre", "halvtreds", "tres", "halvfjerds", "firs", "halvfems"};
    for (int digit = 2; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(Read(ReadCardinal, std::to_string(digit * 10).c_str()).text, tens[digit - 2]);
    }
}

TEST(ReadCardinal, AppendsAfterTextAlreadyThere) {
    struct Case {
        const char *prior;
        const char *text;
        const char *output;
    };
    const Case cases[] = {
        {"abc", "7", "abc syv"},
        {"abc ", "7", "abc syv"},
        {"abc", "0", "abc nul"},
        {"abc ", "0", "abc nul"},
        {"abc", "1000", "abc en tusind"},
        {"abc ", "2000000", "abc to milion"},
        {"abc", "1234567890123456", "abc en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
        {"abc ", "x", "abc "},  // no digit: the caller's blank stays
        {"abc ", "", "abc "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.prior) + "|" + c.text);
        EXPECT_EQ(Read(ReadCardinal, c.text, c.prior).text, c.output);
    }
}

TEST(ReadCardinal, ResultCodes) {
    struct Case {
        const char *text;
        int result;
        const char *output;
    };
    const Case cases[] = {
        {"", -10, "prior"},
        {"abc", 0, "prior"},
        {"-", 0, "prior"},
        {"12", 0, "prior tolv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = Read(ReadCardinal, c.text, "prior");
        EXPECT_EQ(reading.result, c.result);
        EXPECT_EQ(reading.text, c.output);
    }
    Output out;
    EXPECT_EQ(ReadCardinal(nullptr, out.get()), -10);
    EXPECT_EQ(ReadCardinal("12", nullptr), -10);
    EXPECT_EQ(out.str(), "");
}

TEST(ReadCardinal, NoScratchGivesMinusNineAndLeavesOutputAndMemoryAsTheyWere) {
    Output out("abc");
    // Taken after out exists, so its own memory is counted on both sides and the comparison shows
    // just what the reading leaves behind.
    const long before = nuv_live_blocks();
    nuv_fail_allocation(1);
    EXPECT_EQ(ReadCardinal("7", out.get()), -9);
    nuv_fail_allocation(0);
    EXPECT_EQ(out.str(), "abc");
    EXPECT_EQ(nuv_live_blocks(), before);
}

// Any one allocation of a long reading may fail: the reading is then either
// whole or refused with -9, and nothing is leaked either way.
TEST(ReadCardinal, AFailedAllocationNeverGivesAPartialReading) {
    // 300 ones are too many for the groups, so they are read digit by digit: 300 times en with 299
    // blanks is 899 characters, which fit the 4096 given to the output.
    const std::string text(300, '1');
    Output expected("", 4096);
    ASSERT_EQ(ReadCardinal(text.c_str(), expected.get()), 0);
    bool refused_once = false;
    // Where n is beyond the number of allocations made, nothing fails and the reading must be
    // whole.
    for (unsigned long n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        Output out("", 4096);
        const long before = nuv_live_blocks();
        nuv_fail_allocation(n);
        const int result = ReadCardinal(text.c_str(), out.get());
        nuv_fail_allocation(0);
        EXPECT_EQ(nuv_live_blocks(), before);
        if (result == -9) {
            refused_once = true;
            EXPECT_EQ(out.str(), "");
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(out.str(), expected.str());
        }
    }
    // Without this the loop would also pass if no failure had reached the reader.
    EXPECT_TRUE(refused_once);
}

TEST(ReadCardinal, SafeOnAnyBytes) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    const Reading reading = Read(ReadCardinal, all.c_str());
    EXPECT_EQ(reading.result, 0);
    // The digits among them are 0123456789: the leading zero is passed over.
    EXPECT_EQ(reading.text,
              "en hundrede en tre en tyve milion fire hundrede en seks en halvtreds "
              "tusind syv hundrede en ni en firs");
}

// ---------------------------------------------------------------- properties

bool BlanksAreSeparatorsOnly(const std::string &reading) {
    // Emptiness is tested first, since front and back need at least one character.
    return !reading.empty() && reading.front() != ' ' && reading.back() != ' ' &&
           reading.find("  ") == std::string::npos;
}

std::string WithGroupingDots(const std::string &digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes before a digit when the number of digits left is a multiple of three. For
        // 1234567 that is at i 1 with six left and at i 4 with three left, giving 1.234.567; i > 0
        // keeps a dot from the front of 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

// Counts blanks plus one, which is right just where blanks are single and stand between words; the
// test below checks that first with BlanksAreSeparatorsOnly.
std::size_t WordCount(const std::string &reading) {
    std::size_t words = reading.empty() ? 0 : 1;
    for (char c : reading) words += c == ' ';
    return words;
}

TEST(NumberReadingProperties, RandomValuesOfOneToFifteenDigits) {
    // The fixed seed makes a failure repeatable, and the trace names the digits.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> zero_bias(0, 3);
    for (int round = 0; round < 2000; ++round) {
        // Some values get runs of zeros so that whole groups are 0.
        const std::string digits = nlpda_test::RandomNumber(random, [&] { return zero_bias(random) == 0; });
        SCOPED_TRACE(digits);

        const Reading cardinal = Read(ReadCardinal, digits.c_str());
        EXPECT_EQ(cardinal.result, 0);
        EXPECT_TRUE(BlanksAreSeparatorsOnly(cardinal.text)) << "[" << cardinal.text << "]";
        EXPECT_EQ(Read(ReadCardinal, WithGroupingDots(digits).c_str()).text, cardinal.text);
        // A value of 15 digits becomes 18 and must still be read as a cardinal, since the added
        // zeros do not count.
        EXPECT_EQ(Read(ReadCardinal, ("000" + digits).c_str()).text, cardinal.text);
        EXPECT_EQ(Read(ReadCardinal, digits.c_str(), "abc ").text, "abc " + cardinal.text);

        const Reading spelled = Read(ReadDigits, digits.c_str());
        EXPECT_TRUE(BlanksAreSeparatorsOnly(spelled.text)) << "[" << spelled.text << "]";
        // Zeros are spoken too, so there is one word for each digit.
        EXPECT_EQ(WordCount(spelled.text), digits.size());
    }
}

}  // namespace

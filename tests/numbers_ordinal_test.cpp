// SPDX-License-Identifier: Apache-2.0
// The ordinal reader ("xord").
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstddef>
#include <random>
#include <string>

#include "numbers/number_words.h"
#include "numbers/ordinal.h"
#include "numbers_fixture.h"

namespace {

using namespace nlpda;

using nlpda_test::Output;
using nlpda_test::Reading;

// Each call reads into a fresh output, so readings never run together.
Reading Ordinal(const char *text, const char *prior = "") { return nlpda_test::Read(ReadOrdinal, text, prior); }

struct Case {
    const char *text;
    const char *reading;
};

TEST(ReadOrdinal, ReadsOrdinals) {
    // Only the last word is ordinal, and it belongs to the last group that is not zero: 2001000
    // ends in "tusinde", 2500000 too, but 2000000 in "millionte". Points are dropped, whether
    // after the number or between groups. Zero stays "nul", and leading zeros vanish from 007.
    // From 16 digits on the reading is digit by digit in cardinal words, and there a leading zero
    // is read.
    const Case cases[] = {
        {"1", "første"},
        {"2", "anden"},
        {"3.", "tredje"},
        {"19", "nittende"},
        {"20", "tyvende"},
        {"21", "en en tyvende"},
        {"30", "tredivete"},
        {"75", "fem en halvfjersindstyvende"},
        {"100", "en hundredte"},
        {"101", "en hundrede første"},
        {"125", "en hundrede fem en tyvende"},
        {"200", "to hundredte"},
        {"1000", "en tusinde"},
        {"1001", "en tusind første"},
        {"1100", "en tusind en hundredte"},
        {"3000", "tre tusinde"},
        {"2000000", "to millionte"},
        {"2500000", "to milion fem hundrede tusinde"},
        {"1000000000", "en milliardte"},
        {"1000000000000", "en billionte"},
        {"0", "nul"},
        {"00", "nul"},
        {"007", "syvende"},
        {"1.000", "en tusinde"},
        {"2001000", "to milion en tusinde"},
        {"1000000001", "en milliard første"},
        {"21000", "en en tyve tusinde"},
        {"345000000", "tre hundrede en fem en fyrre millionte"},
        {"999999999999999",
         "ni hundrede en ni en halvfems billion ni hundrede en ni en halvfems milliard ni hundrede "
         "en ni en halvfems milion ni hundrede en ni en halvfems tusind ni hundrede ni en "
         "halvfemsindstyvende"},
        {"1234567890123456", "en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
        {"01234567890123456", "nul en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = Ordinal(c.text);
        EXPECT_EQ(reading.result, 0);
        EXPECT_EQ(reading.text, c.reading);
    }
}

TEST(ReadOrdinal, EveryOrdinalWordBelowTwentyAndEveryTens) {
    const char *const below_twenty[] = {
        "første",   "anden",     "tredje",   "fjerde",  "femte",    "sjette",    "syvende",
        "ottende",  "niende",    "tiende",   "ellevte", "tolvte",   "trettende", "fjortende",
        "femtende", "sekstende", "syttende", "attende", "nittende",
    };
    for (int value = 1; value < 20; ++value) {
        SCOPED_TRACE(value);
        // The list starts at 1, so value 19 is checked against below_twenty[18], "nittende".
        EXPECT_EQ(Ordinal(std::to_string(value).c_str()).text, below_twenty[value - 1]);
    }
    const char *const tens[] = {"tyvende",         "tredivete",
                                "fyrretyvende",    "halvtresindstyvende",
                                "tresindstyvende", "halvfjersindstyvende",
                                "firsindstyvende", "halvfemsindstyvende"};
    // Reads 20, 30 and so on to 90. The list starts at 20, hence digit - 2: 70 is tens[5],
    // "halvfjersindstyvende".
    for (int digit = 2; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(Ordinal(std::to_string(digit * 10).c_str()).text, tens[digit - 2]);
    }
}

TEST(ReadOrdinal, AppendsAfterTextAlreadyThere) {
    struct Appended {
        const char *prior;
        const char *text;
        const char *output;
    };
    // The joining blank comes with the first word: "x" yields no word, so "den" stays without a
    // trailing blank.
    const Appended cases[] = {
        {"den", "5", "den femte"},
        {"den ", "5", "den femte"},
        {"den", "0", "den nul"},
        {"den", "101", "den en hundrede første"},
        {"den", "3000", "den tre tusinde"},
        {"den", "x", "den"},
    };
    for (const Appended &c : cases) {
        SCOPED_TRACE(std::string(c.prior) + "|" + c.text);
        EXPECT_EQ(Ordinal(c.text, c.prior).text, c.output);
    }
}

TEST(ReadOrdinal, ResultCodes) {
    struct Result {
        const char *text;
        int result;
    };
    // A text without digits is no error; it answers 0 and adds nothing. Here "-" alone is silent,
    // whereas the cardinal say-as type reads it as "min".
    const Result cases[] = {{"", -10}, {"x", 0}, {"-", 0}};
    for (const Result &c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = Ordinal(c.text, "prior");
        EXPECT_EQ(reading.result, c.result);
        EXPECT_EQ(reading.text, "prior");
    }
    // The helper always supplies an output, so a null one can only be tested by calling the reader
    // directly.
    Output out;
    EXPECT_EQ(ReadOrdinal(nullptr, out.get()), -10);
    EXPECT_EQ(ReadOrdinal("1", nullptr), -10);
}

TEST(ReadOrdinal, NoScratchGivesMinusNineAndLeavesOutputAndMemoryAsTheyWere) {
    // Created before the failure is armed, so that the one failing allocation is the reader's
    // scratch string and not this output.
    Output out("den");
    const long before = nuv_live_blocks();
    nuv_fail_allocation(1);
    EXPECT_EQ(ReadOrdinal("5", out.get()), -9);
    nuv_fail_allocation(0);
    EXPECT_EQ(out.str(), "den");
    EXPECT_EQ(nuv_live_blocks(), before);
}

// Compares the whole word with the rows of the three ordinal tables and with the word for hundred.
// The tens and scale tables have empty rows where no word belongs; these are skipped, since an
// empty word would otherwise count as an ordinal.
bool IsOrdinalEnding(const std::string &word) {
    for (const auto &row : OrdinalUnitWords)
        if (word == row) return true;
    for (const auto &row : OrdinalTensWords)
        if (row[0] != '\0' && word == row) return true;
    for (const auto &row : OrdinalScaleWords)
        if (row[0] != '\0' && word == row) return true;
    return word == OrdinalHundredWord;
}

TEST(ReadOrdinal, RandomValuesReadWithSingleBlanksAndEndInAnOrdinalWord) {
    // The fixed seed repeats the same numbers on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7091u);
    for (int round = 0; round < 2000; ++round) {
        // Every third number is sparse, to bring up zero groups inside and at the end of a number.
        // RandomNumber gives no leading zero and at most 15 digits; a lone zero or a longer number
        // would end in a cardinal word and break the last check.
        const std::string digits = nlpda_test::RandomNumber(random, [round] { return round % 3 == 0; });
        SCOPED_TRACE(digits);
        const std::string reading = Ordinal(digits.c_str()).text;
        // Fatal, because front() and back() below are undefined on an empty string.
        ASSERT_FALSE(reading.empty());
        EXPECT_NE(reading.front(), ' ');
        EXPECT_NE(reading.back(), ' ');
        EXPECT_EQ(reading.find("  "), std::string::npos) << reading;
        // A reading of one word has no blank: rfind gives npos, adding 1 wraps it to 0, and substr
        // takes the whole reading.
        const std::string last_word = reading.substr(reading.rfind(' ') + 1);
        EXPECT_TRUE(IsOrdinalEnding(last_word)) << reading;
    }
}

}  // namespace

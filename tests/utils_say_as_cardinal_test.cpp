// SPDX-License-Identifier: Apache-2.0
// SayAsCardinal: sign, integer and fraction parts of number texts, with
// single- and multi-byte separators, and the failures that empty every part.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

namespace {

// Feeds number texts to SayAsCardinal and checks its return code together with the three strings
// it fills: sign, integer digits and fraction digits. A fixture creates those strings before each
// test and destroys them after it. The table test puts stale text in them before each call, so
// output that is appended instead of replaced is caught. The other tests cover null arguments,
// digits that outgrow the strings, and an allocation made to fail.
struct CardinalCase {
    const char *text;
    const char *sep1;  // decimal separator
    const char *sep2;  // group separator
    int result;
    const char *sign;
    const char *integer;
    const char *fraction;
};

// Digits are compared as text, so leading zeros stay: 3,05 gives the fraction 05, not 5. Group
// separators are dropped with no demand for groups of three: 1..5 with .. as the group separator
// gives 15. Each row with NUV_ERR_FAIL expects three empty parts, even where valid digits came
// first, as in 12a.
constexpr CardinalCase kCases[] = {
    {"-12,5", ",", ".", 0, "-", "12", "5"},
    {"1.234,5", ",", ".", 0, "", "1234", "5"},
    {" +3 ", ",", ".", 0, "+", "3", ""},
    {"3,05", ",", ".", 0, "", "3", "05"},
    {"-", ",", ".", 0, "-", "", ""},
    {"+", ",", ".", 0, "+", "", ""},
    {"007", ",", ".", 0, "", "007", ""},
    {"12,", ",", ".", 0, "", "12", ""},
    {",5", ",", ".", 0, "", "", "5"},
    {"1.000.000", ",", ".", 0, "", "1000000", ""},
    {"   42", ",", ".", 0, "", "42", ""},
    {"", ",", ".", 0, "", "", ""},  // the grammar asks for no digit at all
    {"   ", ",", ".", 0, "", "", ""},
    {"1,2,3", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"1-2", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"abc", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"--1", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"+-1", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"1 2", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"- 1", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"\t1", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"12a", ",", ".", NUV_ERR_FAIL, "", "", ""},
    {"1,5.3", ",", ".", NUV_ERR_FAIL, "", "", ""},  // no group separator in the fraction
    // English notation.
    {"1,234.5", ".", ",", 0, "", "1234", "5"},
    // Multi-byte separators: a middle dot and a thin space, a word.
    {"1\u2009234\u00B75", "\u00B7", "\u2009", 0, "", "1234", "5"},
    {"-7komma25", "komma", "\u2009", 0, "-", "7", "25"},
    {"7komm25", "komma", "\u2009", NUV_ERR_FAIL, "", "", ""},  // a cut-off separator
    {"7komma", "komma", ".", 0, "", "7", ""},
    {"7 000 000", ",", " ", 0, "", "7000000", ""},
    // Null or empty separators never match.
    {"1,5", nullptr, ".", NUV_ERR_FAIL, "", "", ""},
    {"1.5", ",", nullptr, NUV_ERR_FAIL, "", "", ""},
    {"1.5", ",", "", NUV_ERR_FAIL, "", "", ""},
    {"15", "", "", 0, "", "15", ""},
    // One separator the prefix of the other: the longer one is taken.
    {"1..5", ".", "..", 0, "", "15", ""},
    {"1..2.5", ".", "..", 0, "", "12", "5"},
};

class SayAsCardinalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sign_ = CStrCreate(256);
        integer_ = CStrCreate(256);
        fraction_ = CStrCreate(256);
        ASSERT_TRUE(sign_ && integer_ && fraction_);
    }
    void TearDown() override {
        // Comes first so that an armed failure cannot carry over into the next test if this one
        // stopped before disarming it.
        nuv_fail_allocation(0);
        CStrDestroy(sign_);
        CStrDestroy(integer_);
        CStrDestroy(fraction_);
    }
    // Leaves something in every part, so that emptying them is seen.
    void Prefill() {
        CStrAppend(sign_, "old");
        CStrAppend(integer_, "old");
        CStrAppend(fraction_, "old");
    }
    void ExpectParts(const char *sign, const char *integer, const char *fraction, const std::string &why) {
        EXPECT_STREQ(CStrStr(sign_), sign) << why;
        EXPECT_STREQ(CStrStr(integer_), integer) << why;
        EXPECT_STREQ(CStrStr(fraction_), fraction) << why;
    }
    CStr sign_ = nullptr;
    CStr integer_ = nullptr;
    CStr fraction_ = nullptr;
};

TEST_F(SayAsCardinalTest, Table) {
    for (const CardinalCase &c : kCases) {
        const std::string why = std::string("\"") + c.text + "\"";
        // The rows share the parts, so this adds to what the previous row left: the sign holds
        // -old going into the second row.
        Prefill();
        EXPECT_EQ(SayAsCardinal(c.text, c.sep1, c.sep2, sign_, integer_, fraction_), c.result) << why;
        ExpectParts(c.sign, c.integer, c.fraction, why);
    }
}

TEST_F(SayAsCardinalTest, NullArgumentsFail) {
    Prefill();
    EXPECT_EQ(SayAsCardinal(nullptr, ",", ".", sign_, integer_, fraction_), NUV_ERR_FAIL);
    ExpectParts("", "", "", "null text");
    EXPECT_EQ(SayAsCardinal("1", ",", ".", nullptr, integer_, fraction_), NUV_ERR_FAIL);
    EXPECT_EQ(SayAsCardinal("1", ",", ".", sign_, nullptr, fraction_), NUV_ERR_FAIL);
    EXPECT_EQ(SayAsCardinal("1", ",", ".", sign_, integer_, nullptr), NUV_ERR_FAIL);
    ExpectParts("", "", "", "null part");
}

TEST_F(SayAsCardinalTest, LongNumbersGrowTheParts) {
    // 600 digits on each side of the comma exceed the 256 the parts were created with, so integer
    // and fraction both have to grow.
    const std::string digits(600, '9');
    const std::string text = std::string("-").append(digits).append(",").append(digits);
    ASSERT_EQ(SayAsCardinal(text.c_str(), ",", ".", sign_, integer_, fraction_), 0);
    ExpectParts("-", digits.c_str(), digits.c_str(), "long");
}

TEST_F(SayAsCardinalTest, FailedGrowthEmptiesEveryPart) {
    const std::string text = std::string("-").append(600, '1').append(",5");
    // Armed only once the text is built, so that the failure strikes when the integer digits
    // outgrow their part.
    nuv_fail_allocation(1);
    EXPECT_EQ(SayAsCardinal(text.c_str(), ",", ".", sign_, integer_, fraction_), NUV_ERR_FAIL);
    nuv_fail_allocation(0);
    // The sign and the one-digit fraction would have fit, yet they must be empty too.
    ExpectParts("", "", "", "no memory");
}

}  // namespace

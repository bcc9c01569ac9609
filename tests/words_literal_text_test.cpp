// SPDX-License-Identifier: Apache-2.0
// The unit-by-unit literal compare of token types and marks against the
// library's text compare, on texts equal to, inside, around and beside each
// literal the steps ask about.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <iterator>
#include <string>
#include <vector>

#include "words/literal_text.h"
#include "words/remembered_literal.h"
#include "words/token_types.h"

namespace {

const char16_t *const kTexts[] = {
    u"",      u"t",     u"te", u"tex",  u"text",  u"texts",  u"Text", u"tExt", u"texT", u"p", u"pun",    u"punc",
    u"punct", u"puncs", u"d",  u"digi", u"digit", u"digits", u"?",    u"??",   u"?!",   u"!", u"\u00E6", u"t\u0000x",
};

template <size_t N>
void ExpectAgreesWithLibrary(const char16_t (&literal)[N]) {
    for (const char16_t *text : kTexts)
        EXPECT_EQ(nlpda::IsLiteral(text, literal), nuv_wcscmp(text, literal) == 0)
            << "text of " << std::u16string(text).size() << " units against a literal of " << N - 1;
    EXPECT_FALSE(nlpda::IsLiteral(nullptr, literal));
}

TEST(LiteralText, AgreesWithTheLibrarysCompareForEveryTypeAndMark) {
    ExpectAgreesWithLibrary(nlpda::kTextType);
    ExpectAgreesWithLibrary(nlpda::kDigitType);
    ExpectAgreesWithLibrary(nlpda::kPuncType);
    ExpectAgreesWithLibrary(nlpda::kQuestionMark);
}

TEST(LiteralText, TheEmptyLiteralMatchesOnlyTheEmptyText) {
    EXPECT_TRUE(nlpda::IsLiteral(u"", u""));
    EXPECT_FALSE(nlpda::IsLiteral(u"a", u""));
    EXPECT_FALSE(nlpda::IsLiteral(nullptr, u""));
}

// The remembered address answers as the compare does, whatever the order of
// the texts: each text is asked twice in a row (the second time by address
// when the first matched), and a copy of a matched text at another address
// is still compared by its units. Every text stays where it is while asked
// about, as a step's feature values do.
template <size_t N>
void ExpectRememberedAgreesWithCompare(const char16_t (&literal)[N]) {
    nlpda::RememberedLiteral<N> remembered(literal);
    const std::vector<std::u16string> copies(std::begin(kTexts), std::end(kTexts));
    for (size_t i = 0; i < copies.size(); ++i) {
        const char16_t *text = kTexts[i];
        const bool expected = nlpda::IsLiteral(text, literal);
        EXPECT_EQ(remembered.Matches(text), expected) << "first ask, literal of " << N - 1 << " units";
        EXPECT_EQ(remembered.Matches(text), expected) << "second ask, literal of " << N - 1 << " units";
        EXPECT_EQ(remembered.Matches(copies[i].c_str()), expected) << "copy, literal of " << N - 1 << " units";
    }
    EXPECT_FALSE(remembered.Matches(nullptr));
    EXPECT_TRUE(remembered.Matches(literal));
}

TEST(RememberedLiteral, AgreesWithTheCompareForEveryTypeAndMark) {
    ExpectRememberedAgreesWithCompare(nlpda::kTextType);
    ExpectRememberedAgreesWithCompare(nlpda::kDigitType);
    ExpectRememberedAgreesWithCompare(nlpda::kPuncType);
    ExpectRememberedAgreesWithCompare(nlpda::kQuestionMark);
}

TEST(RememberedLiteral, ANullTextNeverMatchesBeforeOrAfterAMatch) {
    nlpda::RememberedLiteral<nlpda::UnitsOf(nlpda::kPuncType)> punc(nlpda::kPuncType);
    EXPECT_FALSE(punc.Matches(nullptr));
    const std::u16string type(u"punc");
    EXPECT_TRUE(punc.Matches(type.c_str()));
    EXPECT_FALSE(punc.Matches(nullptr));
    EXPECT_TRUE(punc.Matches(type.c_str()));
}

}  // namespace

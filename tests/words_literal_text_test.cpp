// The unit-by-unit literal compare of token types and marks against the
// library's text compare, on texts equal to, inside, around and beside each
// literal the steps ask about.
#include <gtest/gtest.h>

#include <string>

#include <nuv_utils.h>

#include "words/literal_text.h"
#include "words/token_types.h"

namespace {

const char16_t *const kTexts[] = {
    u"",     u"t",     u"te",    u"tex",  u"text",  u"texts", u"Text",  u"tExt", u"texT", u"p",
    u"pun",  u"punc",  u"punct", u"puncs", u"d",    u"digi",  u"digit", u"digits", u"?",  u"??",
    u"?!",   u"!",     u"\u00E6", u"t\u0000x",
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

}  // namespace

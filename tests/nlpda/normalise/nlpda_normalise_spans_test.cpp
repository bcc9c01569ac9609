// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the normaliser says keeps the span of what it was read from,
// and text it has nothing to say about comes back as it was.
#include <string>

#include "normalise/span_coverage.h"
#include "normalise_fixture.h"

namespace nlpda_test {
namespace {

using nlpda_tool::SourceSpan;
using nlpda_tool::SpannedText;
using nlpda_tool::normalise::KeepsSpans;

class SpanTest : public NormaliseTest, public testing::WithParamInterface<const char *> {};

TEST_P(SpanTest, EveryCharacterIsStoodFor) {
    const SpannedText in = Spanned(GetParam());
    ASSERT_TRUE(normaliser_->Normalise(in, &out_)) << GetParam();
    std::string why;
    EXPECT_TRUE(KeepsSpans(in, out_, &why)) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpanTest,
    testing::Values("Nytårsaften er den 31. december 2023, kl. 23.59, og 3,5 % af de 1.250 gæster betalte 299,95 kr. "
                    "for menuen, f.eks. Jürgen fra Köln.",
                    "«Hej» – sagde han… til info@dr.dk", "https://www.dr.dk/nyheder og 2½ kg og ½",
                    "H.C. Andersen og Christian IV i 1990'erne", "-5°C og +45 12 34 56 78 og 10-årig og COVID-19",
                    "Москва og Αθήνα og Mu\u0308ller og Straße", "3\u00A0%\u00A0af 1\u00A0250 kr.",
                    "§§ 3-5 og 2 + 2 = 4 og 10²", "😀 123 😀"));

// A word said for a stretch carries the stretch's span: in «24/12-2023» the
// day stands for «24/», the year for «2023»; a date written year first
// («2023-12-24») is said day first, and every word stands for all of it, so
// that the words keep to the order of the input.
TEST_F(SpanTest, ReadNumbersStandForTheirDigits) {
    const SpannedText in = Spanned("kom 24/12-2023 ");
    ASSERT_TRUE(normaliser_->Normalise(in, &out_));
    const std::u16string &text = out_.text.text;
    const SourceSpan year = nlpda_tool::SpanAt(out_.text, text.find(u"to tusind"));
    EXPECT_EQ(year.offset, 10U);
    EXPECT_EQ(year.length, 4U);
    const SourceSpan day = nlpda_tool::SpanAt(out_.text, text.find(u"fire en tyvende"));
    EXPECT_EQ(day.offset, 4U);
    EXPECT_EQ(day.length, 3U);
    ASSERT_EQ(out_.readings.size(), 1U);
    EXPECT_EQ(out_.readings[0].written, u"24/12-2023");

    ASSERT_TRUE(normaliser_->Normalise(Spanned("kom 2023-12-24 "), &out_));
    for (const std::u16string_view word : {u"fire en tyvende", u"december", u"to tusind"}) {
        const SourceSpan span = nlpda_tool::SpanAt(out_.text, out_.text.text.find(word));
        EXPECT_EQ(span.offset, 4U);
        EXPECT_EQ(span.length, 10U);
    }
}

// Input whose units carry spans of their own (a replacer's output, SSML
// with references) passes them on.
TEST_F(SpanTest, SpansOfTheInputArePassedOn) {
    SpannedText in = nlpda_tool::MakeUniformText(u"kl. 5", SourceSpan{100, 7});
    ASSERT_TRUE(normaliser_->Normalise(in, &out_));
    for (std::size_t unit = 0; unit < out_.text.text.size(); ++unit) {
        const SourceSpan span = nlpda_tool::SpanAt(out_.text, unit);
        EXPECT_EQ(span.offset, 100U);
        EXPECT_LE(span.length, 7U);
    }
}

TEST_F(SpanTest, TextWithNothingToSayIsLeftAlone) {
    for (const char *text : {"Hej med dig.", "Kom du nu?", "Æbler og pærer, tak!", ""})
        EXPECT_FALSE(normaliser_->Normalise(Spanned(text), &out_)) << text;
}

}  // namespace
}  // namespace nlpda_test

// SPDX-License-Identifier: GPL-3.0-or-later
// SSML say-as types the normaliser reads, with their formats.
#include <ostream>

#include "normalise_fixture.h"

namespace nlpda_test {
namespace {

// One row of the table: type and format reach ReadSayAs as they stand, while said is compared with
// the whole output, so it must spell out every word, comma and space.
struct SayAsCase {
    const char *type;
    // Empty when the row gives no format, not null, since PrintTo streams it unchecked.
    const char *format;
    const char *content;
    const char *said;  // null: not read as that type
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SayAsCase.
void PrintTo(const SayAsCase &c, std::ostream *os) { *os << c.type << "/" << c.format << ": «" << c.content << "»"; }

// NormaliseTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SayAsTest : public NormaliseTest, public testing::WithParamInterface<SayAsCase> {};

TEST_P(SayAsTest, ReadsTheType) {
    const SayAsCase &c = GetParam();
    const bool read = normaliser_->ReadSayAs(c.type, c.format, Spanned(c.content), &out_);
    // Null has to be dealt with before the comparison below, which would otherwise build a string
    // from a null pointer. What a refused read leaves in out_ is not checked.
    if (c.said == nullptr) {
        EXPECT_FALSE(read);
        return;
    }
    // Ends the test on a refusal, so that out_ is compared only after a successful read.
    ASSERT_TRUE(read);
    EXPECT_EQ(nlpda_tool::EncodeUtf8(out_.text.text), c.said);
}

// Each row runs as its own test with a fresh normaliser. The format settles which number is the
// day: «24/12/2023» as dmy and «12/24/2023» as mdy give the same words. In «0905» the hour 09 is
// «ni» and the minutes 05 «nul fem», while «18.00» says no minutes.
INSTANTIATE_TEST_SUITE_P(
    Types, SayAsTest,
    testing::Values(SayAsCase{"date", "dmy", "24/12/2023", "fire en tyvende december to tusind tre en tyve"},
                    SayAsCase{"date", "mdy", "12/24/2023", "fire en tyvende december to tusind tre en tyve"},
                    SayAsCase{"date", "ymd", "2023-12-24", "fire en tyvende december to tusind tre en tyve"},
                    SayAsCase{"date", "dm", "24.12", "fire en tyvende december"},
                    SayAsCase{"date", "md", "12-24", "fire en tyvende december"},
                    SayAsCase{"date", "my", "12/1990", "december nitten hundrede halvfems"},
                    SayAsCase{"date", "y", "1990", "nitten hundrede halvfems"}, SayAsCase{"date", "m", "3", "marts"},
                    SayAsCase{"date", "d", "3", "tredje"},
                    SayAsCase{"date", "", "24/12/2023", "fire en tyvende december to tusind tre en tyve"},
                    SayAsCase{"date", "", "3. maj 2023", "tredje maj to tusind tre en tyve"},
                    SayAsCase{"date", "dmy", "32/13/2023", nullptr}, SayAsCase{"date", "dmy", "i går", nullptr},
                    SayAsCase{"time", "", "10:30", "ti tredive"}, SayAsCase{"time", "", "18.00", "atten"},
                    SayAsCase{"time", "", "0905", "ni nul fem"}, SayAsCase{"time", "", "25:00", nullptr},
                    SayAsCase{"telephone", "", "+45 12 34 56 78",
                              "plus fem en fyrre tolv fire en tredive seks en halvtreds otte en halvfjerds"},
                    SayAsCase{"telephone", "", "112", "en en to"},
                    SayAsCase{"currency", "", "299,95 kr.",
                              "to hundrede en ni en halvfems kroner og fem en halvfems øre"},
                    SayAsCase{"currency", "", "$10", "ti dollars"}, SayAsCase{"currency", "", "50", "halvtreds kroner"},
                    SayAsCase{"measure", "", "5 km", "fem kilometer"}, SayAsCase{"measure", "", "fem", nullptr},
                    SayAsCase{"fraction", "", "3/4", "tre fjerdedele"}, SayAsCase{"fraction", "", "½", "en halv"},
                    SayAsCase{"address", "", "Vestergade 12, 2. th., 1456 København K",
                              "Vestergade tolv, anden til højre, fjorten seks en halvtreds København K"},
                    SayAsCase{"spelling", "", "abc", nullptr}));

}  // namespace
}  // namespace nlpda_test

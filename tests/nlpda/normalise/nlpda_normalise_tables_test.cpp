// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser's tables: in the order their lookups need, every row
// reachable from text, and the letters they fold to all in the module's class.
#include <algorithm>
#include <string>

#include "normalise/normalise_tables.h"
#include "normalise/number_reader.h"
#include "normalise_fixture.h"

namespace nlpda_test {
namespace {

namespace nn = nlpda_tool::normalise;
using nlpda_tool::EncodeUtf8;

std::string Utf8(std::u16string_view text) { return EncodeUtf8(text); }

TEST(NormaliseTables, AbbreviationsAreSortedOnceEachForTheSearch) {
    const auto before = [](const nn::Abbreviation &a, const nn::Abbreviation &b) { return a.written < b.written; };
    EXPECT_TRUE(std::is_sorted(std::begin(nn::kAbbreviations), std::end(nn::kAbbreviations), before));
    const auto same = [](const nn::Abbreviation &a, const nn::Abbreviation &b) { return a.written == b.written; };
    EXPECT_EQ(std::adjacent_find(std::begin(nn::kAbbreviations), std::end(nn::kAbbreviations), same),
              std::end(nn::kAbbreviations));
}

class TablesTest : public NormaliseTest {};

// The month names the normaliser recognises are the ones the module says.
TEST_F(TablesTest, MonthNamesAreTheModulesOwn) {
    nn::NumberReader reader(host_->converter());
    for (unsigned month = 1; month <= nn::kMonthNames.size(); ++month) {
        std::u16string said;
        reader.Month(month, &said);
        EXPECT_EQ(said, nn::kMonthNames[month - 1]) << month;
    }
}

TEST_F(TablesTest, EveryAbbreviationIsExpanded) {
    for (const nn::Abbreviation &row : nn::kAbbreviations) {
        const std::string written = Utf8(row.written);
        const std::string spoken = Utf8(row.spoken);
        switch (row.use) {
            case nn::AbbreviationUse::kAlways:
            case nn::AbbreviationUse::kMayEndSentence:
                EXPECT_EQ(Say("se " + written + " her"), "se " + spoken + " her") << written;
                break;
            case nn::AbbreviationUse::kBeforeNumber:
                EXPECT_EQ(Say("se " + written + " 5 her"), "se " + spoken + " fem her") << written;
                EXPECT_EQ(Say("se " + written + " her"), "se " + written + " her") << written;
                break;
            case nn::AbbreviationUse::kAddress:
                EXPECT_EQ(Say("Vej 3, 2. " + written + " x", nn::PassMode::kAddress), "Vej tre, anden " + spoken + " x")
                    << written;
                break;
        }
    }
}

// Each unit after a number is said in its plural form: the longer forms
// are found before the shorter ones they begin with.
TEST_F(TablesTest, EveryUnitAndCurrencyIsSaid) {
    for (const nn::Unit &row : nn::kUnits)
        EXPECT_EQ(Say("5 " + Utf8(row.written) + " x"), "fem " + Utf8(row.many) + " x") << Utf8(row.written);
    for (const nn::Currency &row : nn::kCurrencies)
        EXPECT_EQ(Say("5 " + Utf8(row.written) + " x"), "fem " + Utf8(row.many) + " x") << Utf8(row.written);
}

// Every Latin letter of Latin-1 and Latin Extended-A folds to letters the
// module claims («ü» to «y»), or stays when the module claims it already.
TEST_F(TablesTest, FoldedLettersAreAllTheModules) {
    LangInterface *iface = host_->iface();
    for (char16_t letter = 0x00C0; letter < 0x0180; ++letter) {
        if (letter == 0x00D7 || letter == 0x00F7) continue;  // × and ÷
        const std::string word = Utf8(std::u16string{u'a', letter, u'a'});
        std::u16string said;
        nlpda_tool::DecodeUtf8(Say(word), &said, nullptr);
        for (const char16_t unit : said) {
            const char16_t one[] = {unit, 0};
            TokenType type = TOKEN_OTHER;
            EXPECT_TRUE(iface->GetToken(iface, one, &type) == 1 && type == TOKEN_LETTERS)
                << word << " said as " << Utf8(said);
        }
    }
}

}  // namespace
}  // namespace nlpda_test

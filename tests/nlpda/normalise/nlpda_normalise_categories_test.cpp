// SPDX-License-Identifier: GPL-3.0-or-later
// What the normaliser says, category by category: the text as written, the
// words it becomes, and the reading the words are noted with.
#include <gmock/gmock.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "normalise_fixture.h"

namespace nlpda_test {
namespace {

// The strings are literals, so plain pointers to them stay valid for as long as the tests run.
struct SayCase {
    const char *reading;  // a reading the replacements are noted with
    const char *written;
    const char *said;
};

// GoogleTest finds this by the namespace of the type, so it has to stay beside SayCase. Without it
// a failing case would be printed as raw bytes instead of its reading and text.
void PrintTo(const SayCase &c, std::ostream *os) { *os << c.reading << ": «" << c.written << "»"; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one NormaliseTest has.
class CategoryTest : public NormaliseTest, public testing::WithParamInterface<SayCase> {};

// Words that no rule reads, around a case: far enough from it that the
// case is read in a stretch of its own.
constexpr std::string_view kPlainBefore = "Hun sagde dengang til os alle sammen at ";
// Starts with a blank, as the text before ends with one, so that the case does not grow together
// with a neighbouring word.
constexpr std::string_view kPlainAfter = " og så gik hun hjem igen til sine gamle forældre";

// Say has to come first, as it leaves the readings in out_. A text may be noted with several
// readings, so the named one need only be among them. Both sides are string views, which compares
// the names by their letters and not by address.
TEST_P(CategoryTest, SaysWhatADanishReaderSays) {
    const SayCase &c = GetParam();
    EXPECT_EQ(Say(c.written), c.said);
    std::vector<std::string_view> readings;
    for (const nlpda_tool::normalise::ReadingMark &mark : out_.readings)
        readings.push_back(nlpda_tool::normalise::ReadingName(mark.reading));
    EXPECT_THAT(readings, testing::Contains(std::string_view(c.reading)));
}

// Amid running text, the case says the same, read as a stretch of the text.
TEST_P(CategoryTest, SaysTheSameAmidPlainWords) {
    // The checks on both ends hold the surrounding words to their written form, so a reading that
    // reached into a neighbour would show.
    const SayCase &c = GetParam();
    const std::string text = std::string(kPlainBefore) + c.written + std::string(kPlainAfter);
    const std::string said = Say(text);
    EXPECT_TRUE(said.starts_with(kPlainBefore)) << said;
    EXPECT_TRUE(said.ends_with(kPlainAfter)) << said;
}

// The dot that marks the ordinal is used up inside a sentence, but at its end it is the full stop
// too: «den 3.» becomes «den tredje.» with the dot kept.
const SayCase kOrdinals[] = {
    {"ordinal", "2. verdenskrig", "anden verdenskrig"},
    {"ordinal", "Vi ses den 3.", "Vi ses den tredje."},
    {"ordinal", "1ste og 2den", "første og anden"},
    {"ordinal", "3. og 4. plads", "tredje og fjerde plads"},
};
// Each row goes through both tests of CategoryTest, once alone and once amid plain words, so a row
// added to a table is checked both ways.
INSTANTIATE_TEST_SUITE_P(Ordinals, CategoryTest, testing::ValuesIn(kOrdinals));

// The day comes first, as in 24/12, unless four digits lead, as in 2023-12-24; the three full
// forms give the same words. In compound numerals the unit stands before the ten, joined by «en»:
// 23 is «tre en tyve», and the 31st «en en tredivete».
const SayCase kDates[] = {
    {"date", "Kom du 3. maj?", "Kom du tredje maj?"},
    {"date", "den 31. december 2023", "den en en tredivete december to tusind tre en tyve"},
    {"date", "3.-5. maj", "tredje til femte maj"},
    {"date", "24/12-2023", "fire en tyvende december to tusind tre en tyve"},
    {"date", "24.12.2023", "fire en tyvende december to tusind tre en tyve"},
    {"date", "2023-12-24", "fire en tyvende december to tusind tre en tyve"},
    {"date", "den 24/12", "den fire en tyvende december"},
    {"date", "mandag den 24.12. kl. 18", "mandag den fire en tyvende december klokken atten"},
    {"date", "jan. 2024", "januar to tusind fire en tyve"},
    {"date", "d. 3. maj", "den tredje maj"},
};
INSTANTIATE_TEST_SUITE_P(Dates, CategoryTest, testing::ValuesIn(kDates));

// A cue such as «i», «fra», «til», «år» or «siden» makes four digits a year. 1805 is then counted
// in hundreds, «atten hundrede fem», while 1066 and 2023 are counted in thousands. In «maj 2023»
// the month does the work of the cue, and the reading is a date.
const SayCase kYears[] = {
    {"year", "i 1990", "i nitten hundrede halvfems"},
    {"year", "fra 1805 til 1900", "fra atten hundrede fem til nitten hundrede"},
    {"year", "år 2023", "år to tusind tre en tyve"},
    {"year", "siden 1066", "siden en tusind seks en tres"},
    {"date", "maj 2023", "maj to tusind tre en tyve"},
    // Without a cue, four digits are a number.
    {"number", "1990 gæster", "en tusind ni hundrede en halvfems gæster"},
};
INSTANTIATE_TEST_SUITE_P(Years, CategoryTest, testing::ValuesIn(kYears));

// The straight and the curly apostrophe count alike. The ending joins the last numeral, as in
// «halvfemserne», but «-tallet» stays a word of its own and loses its hyphen.
const SayCase kDecades[] = {
    {"decade", "1990'erne", "nitten hundrede halvfemserne"},
    {"decade", "70'erne", "halvfjerdserne"},
    {"decade", "60’erne", "tresserne"},
    {"decade", "20'erne", "tyverne"},
    {"decade", "00'erne", "nullerne"},
    {"decade", "1800-tallet", "atten hundrede tallet"},
};
INSTANTIATE_TEST_SUITE_P(Decades, CategoryTest, testing::ValuesIn(kDecades));

// With «kl.» the row names the abbreviation, since that is among the readings noted. Full hours
// lose their minutes, so 18.00 is «atten», while minutes below ten keep the zero: 9.05 is «ni nul
// fem».
const SayCase kTimes[] = {
    {"abbreviation", "kl. 18.00", "klokken atten"},
    {"abbreviation", "kl. 9", "klokken ni"},
    {"abbreviation", "kl. 9.05", "klokken ni nul fem"},
    {"abbreviation", "kl. 10-12", "klokken ti til tolv"},
    {"time", "10:30", "ti tredive"},
    {"time", "14.45", "fjorten fem en fyrre"},
    {"time", "10.00-12.00", "ti til tolv"},
};
INSTANTIATE_TEST_SUITE_P(Times, CategoryTest, testing::ValuesIn(kTimes));

const SayCase kNumbers[] = {
    {"number", "1.250", "en tusind to hundrede en halvtreds"},
    {"number", "1.000.000", "en milion"},
    {"decimal", "3,5", "tre komma fem"},
    {"decimal", "0,05", "nul komma nul fem"},
    {"decimal", "3,14159", "tre komma en fire en fem ni"},
    {"digits", "007", "nul nul syv"},
    {"digits", "1234567890123456", "en to tre fire fem seks syv otte ni nul en to tre fire fem seks"},
    {"number", "4.2.12", "fire punktum to punktum tolv"},
    {"number", "GRUB 2.06", "GRUB to punktum nul seks"},
    {"sign", "-5 grader", "minus fem grader"},
    {"sign", "(-5)", "(minus fem)"},
    {"sign", "+3", "plus tre"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, CategoryTest, testing::ValuesIn(kNumbers));

// The blank before the sign makes no difference. In «5 pct. af» the dot belongs to the
// abbreviation and vanishes with it.
const SayCase kPercents[] = {
    {"percent", "3,5 %", "tre komma fem procent"},
    {"percent", "3,5%", "tre komma fem procent"},
    {"percent", "5 ‰", "fem promille"},
    {"percent", "5 pct. af", "fem procent af"},
};
INSTANTIATE_TEST_SUITE_P(Percents, CategoryTest, testing::ValuesIn(kPercents));

// The currency is said after the amount wherever it is written, and agrees with it: «1 kr» is «en
// krone». Zero kroner are dropped, so 0,50 is only «halvtreds øre». In «i 2000 kr» the «i» could
// cue a year, but the currency makes it money. A «kr.» that ends the sentence leaves its full stop
// behind.
const SayCase kMoney[] = {
    {"money", "299,95 kr. for", "to hundrede en ni en halvfems kroner og fem en halvfems øre for"},
    {"money", "Det koster 100 kr.", "Det koster en hundrede kroner."},
    {"money", "kr. 50", "halvtreds kroner"},
    {"money", "5 €", "fem euro"},
    {"money", "$10", "ti dollars"},
    {"money", "DKK 100", "en hundrede kroner"},
    {"money", "1 kr", "en krone"},
    {"money", "0,50 kr", "halvtreds øre"},
    {"money", "299,- kr", "to hundrede en ni en halvfems kroner"},
    {"money", "3,5 mio. kr", "tre komma fem millioner kroner"},
    {"money", "i 2000 kr", "i to tusind kroner"},
};
INSTANTIATE_TEST_SUITE_P(Money, CategoryTest, testing::ValuesIn(kMoney));

// Units agree in number, as in «en time» beside «fem minutter», and are found with or without a
// blank before them. After a unit the raised two means square, whereas on a bare number kSymbols
// has it as «i anden».
const SayCase kUnits[] = {
    {"unit", "5 km/t", "fem kilometer i timen"},
    {"unit", "20 °C", "tyve grader celsius"},
    {"sign", "-5°C", "minus fem grader celsius"},
    {"unit", "100 m²", "en hundrede kvadratmeter"},
    {"unit", "250 ml", "to hundrede en halvtreds milliliter"},
    {"unit", "1 kg", "en kilo"},
    {"unit", "1 time og 5 min", "en time og fem minutter"},
    {"unit", "1,5 l", "en komma fem liter"},
    {"unit", "100 kr. pr. m² her", "en hundrede kroner per kvadratmeter her"},
};
INSTANTIATE_TEST_SUITE_P(Units, CategoryTest, testing::ValuesIn(kUnits));

// Digits are said in pairs however they are grouped: 3305 0809 is taken as 33, 05, 08, 09. A pair
// that starts with zero is said as two digits, so 05 is «nul fem».
const SayCase kTelephones[] = {
    {"telephone", "+45 12 34 56 78", "plus fem en fyrre tolv fire en tredive seks en halvtreds otte en halvfjerds"},
    {"telephone", "12 34 56 78", "tolv fire en tredive seks en halvtreds otte en halvfjerds"},
    {"abbreviation", "tlf. 70102030", "telefon halvfjerds ti tyve tredive"},
    {"telephone", "ring på 3305 0809", "ring på tre en tredive nul fem nul otte nul ni"},
};
INSTANTIATE_TEST_SUITE_P(Telephones, CategoryTest, testing::ValuesIn(kTelephones));

// The hyphen becomes «til», and a sign after the second number is said once, at the end. 1990-1995
// needs no cue to be read as years, and the short form 1990-95 says its second part as written,
// «fem en halvfems».
const SayCase kRanges[] = {
    {"range", "2-3 dage", "to til tre dage"},
    {"range", "1990-1995", "nitten hundrede halvfems til nitten hundrede fem en halvfems"},
    {"range", "1990-95", "nitten hundrede halvfems til fem en halvfems"},
    {"range", "10-20 %", "ti til tyve procent"},
    {"range", "2 – 3", "to til tre"},
};
INSTANTIATE_TEST_SUITE_P(Ranges, CategoryTest, testing::ValuesIn(kRanges));

// The hyphen is dropped and the parts are said as separate words, whether the number stands first
// or last.
const SayCase kCompounds[] = {
    {"compound", "10-årig", "ti årig"},
    {"compound", "3-værelses", "tre værelses"},
    {"number", "COVID-19", "COVID nitten"},
};
INSTANTIATE_TEST_SUITE_P(Compounds, CategoryTest, testing::ValuesIn(kCompounds));

// 3/4 would also do as a day and a month, but is read as a fraction. The single characters give
// the same words as the written-out forms, and 1½ has a word of its own, «halvanden», where 2½ is
// put together from its parts.
const SayCase kFractions[] = {
    {"fraction", "3/4", "tre fjerdedele"},
    {"fraction", "1/2 liter", "en halv liter"},
    {"fraction", "½", "en halv"},
    {"fraction", "¾", "tre fjerdedele"},
    {"fraction", "1½ time", "halvanden time"},
    {"fraction", "2½ kg", "to og en halv kilo"},
    // A day and a month, not a fraction: the denominator is no common one.
    {"date", "12/6", "tolvte juni"},
};
INSTANTIATE_TEST_SUITE_P(Fractions, CategoryTest, testing::ValuesIn(kFractions));

// Roman numerals and an ordinal with a dot both become «den» and the ordinal. In «Frederik 9.» the
// dot also ends the sentence, so it is kept after «niende».
const SayCase kRegnalNumbers[] = {
    {"regnal", "Christian IV", "Christian den fjerde"},
    {"regnal", "Margrethe II", "Margrethe den anden"},
    {"regnal", "Frederik 9.", "Frederik den niende."},
    {"regnal", "Pave Johannes Paul II", "Pave Johannes Paul den anden"},
};
INSTANTIATE_TEST_SUITE_P(RegnalNumbers, CategoryTest, testing::ValuesIn(kRegnalNumbers));

// Parts such as «info» and «com» are said as words, while «www» and «dk» are spelled letter by
// letter. The scheme before the host is not said, and a dot after the whole address stays a full
// stop instead of becoming «punktum».
const SayCase kAddresses[] = {
    {"email", "info@dr.dk", "info snabel a d r punktum d k"},
    {"email", "skriv til jens.hansen@gmail.com.", "skriv til jens punktum hansen snabel a gmail punktum com."},
    {"web", "www.dr.dk", "w w w punktum d r punktum d k"},
    {"web", "https://www.dr.dk/nyheder", "w w w punktum d r punktum d k skråstreg nyheder"},
    {"web", "se politiken.dk", "se politiken punktum d k"},
};
INSTANTIATE_TEST_SUITE_P(Addresses, CategoryTest, testing::ValuesIn(kAddresses));

// A doubled paragraph sign takes the plural and governs the whole range after it. An «@» outside
// an address is said in the same way as inside one.
const SayCase kSymbols[] = {
    {"symbol", "Jensen & Co", "Jensen og Co"},
    {"symbol", "§ 3", "paragraf tre"},
    {"symbol", "§§ 3-5", "paragrafferne tre til fem"},
    {"symbol", "2 + 2 = 4", "to plus to lig med fire"},
    {"symbol", "3 × 4", "tre gange fire"},
    {"symbol", "10²", "ti i anden"},
    {"symbol", "snabel @ her", "snabel snabel a her"},
};
INSTANTIATE_TEST_SUITE_P(Symbols, CategoryTest, testing::ValuesIn(kSymbols));

// Dots inside an abbreviation vanish, but the one that also ends the text is kept, as after «og så
// videre». A capital at the start, as in «F.eks.», is not carried over to the expansion. Initials
// stay letters and only lose their dots.
const SayCase kAbbreviations[] = {
    {"abbreviation", "f.eks. her", "for eksempel her"},
    {"abbreviation", "F.eks. her", "for eksempel her"},
    {"abbreviation", "bl.a. osv.", "blandt andet og så videre."},
    {"abbreviation", "ca. 5", "cirka fem"},
    {"abbreviation", "s. 12", "side tolv"},
    {"abbreviation", "fx her", "for eksempel her"},
    {"abbreviation", "dvs. mht. jf. hhv. evt. pga. inkl. mio. mia.",
     "det vil sige med hensyn til jævnfør henholdsvis eventuelt på grund af inklusive millioner milliarder."},
    {"initials", "H.C. Andersen", "H C Andersen"},
    {"initials", "A. P. Møller", "A P Møller"},
};
INSTANTIATE_TEST_SUITE_P(Abbreviations, CategoryTest, testing::ValuesIn(kAbbreviations));

// Only letters foreign to the reading are replaced: «Łódź» becomes «Lódz» with its «ó» intact, and
// «Ñandú» keeps its «ú». Folding turns «ü» into «y» and «ö» into «ø». Text may mix scripts, and
// each word is then handled by its own.
const SayCase kLetters[] = {
    {"folded", "Jürgen Müller bor i Köln", "Jyrgen Myller bor i Køln"},
    {"folded", "Straße", "Strasse"},
    {"folded", "Łódź", "Lódz"},
    {"folded", "Ñandú", "Nandú"},
    // u and a combining diaeresis, as decomposed text writes ü.
    {"folded", "Mu\u0308ller", "Myller"},
    {"transliterated", "Москва", "Moskva"},
    {"transliterated", "Αθήνα", "Athéna"},
    {"transliterated", "Ελλάδα og Москва og Jürgen", "Elláda og Moskva og Jyrgen"},
};
INSTANTIATE_TEST_SUITE_P(Letters, CategoryTest, testing::ValuesIn(kLetters));

// The corners where a number meets the end of a sentence or a month.
const SayCase kCorners[] = {
    {"number", "Han fik 3.", "Han fik tre."},
    {"number", "Prisen steg til 1.250.", "Prisen steg til en tusind to hundrede en halvtreds."},
    {"ordinal", "Det var den 3. Derefter", "Det var den tredje. Derefter"},
    {"abbreviation", "Vi ses kl. 10.", "Vi ses klokken ti."},
    {"date", "i dag den 1. januar.", "i dag den første januar."},
    {"date", "den 3. maj 2023 kl. 10", "den tredje maj to tusind tre en tyve klokken ti"},
    {"time", "Vi ses 10:30.", "Vi ses ti tredive."},
};
// The same «3.» is a number after «fik» but an ordinal after «den», and the full stop survives
// either way. In «1.250.» the first dot groups the thousands and the second ends the sentence.
INSTANTIATE_TEST_SUITE_P(Corners, CategoryTest, testing::ValuesIn(kCorners));

// What looks like a reading but is none: the text is said as the rules
// around it leave it.
struct LeftCase {
    // There is no reading to name here, so only the words said are compared.
    const char *written;
    const char *said;
};

void PrintTo(const LeftCase &c, std::ostream *os) { *os << "«" << c.written << "»"; }

// A fixture of its own, because the parameter type differs from that of CategoryTest.
class NotReadAsTest : public NormaliseTest, public testing::WithParamInterface<LeftCase> {};

TEST_P(NotReadAsTest, LeavesItToTheModule) { EXPECT_EQ(Say(GetParam().written), GetParam().said); }

// The numbers themselves are still said; what must stay is the text around them. In «8859-15» and
// «3-1» the hyphen survives where a range would have had «til», and in «3.0.html» only the first
// dot becomes «punktum». «kl» without its dot is left alone, yet 14.45 after it is read as a time.
INSTANTIATE_TEST_SUITE_P(Cases, NotReadAsTest,
                         testing::Values(
                             // Units match in their own case: «M» is no «m».
                             LeftCase{"ses 234M", "ses to hundrede en fire en tredive M"},
                             // A unit or currency is on the number's line: «$» on the next is a prompt.
                             LeftCase{"størrelse 1024\n$ ls", "størrelse en tusind fire en tyve\n$ ls"},
                             // A range runs up: «8859-15» is none, and «3-1» (a score) is none.
                             LeftCase{"ISO 8859-15", "ISO otte tusind otte hundrede en ni en halvtreds- femten"},
                             LeftCase{"vandt 3-1", "vandt tre- en"},
                             // An ordinal's dot has a blank after it: «3.0.html» is none.
                             LeftCase{"fil 3.0.html", "fil tre punktum nul.html"},
                             // «2.06» is no time without a cue (a version), «14.45» is one.
                             LeftCase{"kl 14.45", "kl fjorten fem en fyrre"},
                             // Four digits are a year only with a cue.
                             LeftCase{"1990 gæster", "en tusind ni hundrede en halvfems gæster"},
                             // Text with nothing to say otherwise.
                             LeftCase{"Hej med dig, hvordan går det?", "Hej med dig, hvordan går det?"}));

}  // namespace
}  // namespace nlpda_test

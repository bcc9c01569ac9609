// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser's data, all in one place: the words it says around the
// module's number readings, and what it recognises in text (abbreviations,
// units, currencies, symbols, month and weekday names, regnal names, the
// letters it folds). Constant, shared read-only by every thread.
//
// To add an abbreviation, put a row in kAbbreviations (kept in code order of
// `written`, lower-case, with its final "."); to add a unit, a row in kUnits
// (longer forms before the shorter ones they start with). The tests check
// the order and that every row is reachable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nlpda_tool::normalise {

// ---- Words of the normaliser's own -------------------------------------

inline constexpr std::u16string_view kClockWord = u"klokken";
inline constexpr std::u16string_view kHundredWord = u"hundrede";  // in years 1100-1999
inline constexpr std::u16string_view kMinusWord = u"minus";
inline constexpr std::u16string_view kPlusWord = u"plus";
inline constexpr std::u16string_view kCommaWord = u"komma";
inline constexpr std::u16string_view kToWord = u"til";   // ranges
inline constexpr std::u16string_view kAndWord = u"og";   // kroner og øre, to og en halv
inline constexpr std::u16string_view kTheWord = u"den";  // Christian den fjerde
inline constexpr std::u16string_view kPercentWord = u"procent";
inline constexpr std::u16string_view kPerMilleWord = u"promille";
// «@», written «snabel-a», said as the two words: the module makes a hyphen a
// mark of its own with a pause after «snabel», and as one word («snabela»)
// the letter would lose its stress and stød (ˈsnæ.b̥ə.læ for ˈsnæ.b̥əl̚ ˈæˀ).
inline constexpr std::u16string_view kAtSignWord = u"snabel a";
inline constexpr std::u16string_view kOneAndAHalfWord = u"halvanden";  // 1½
inline constexpr std::u16string_view kSquaredWords = u"i anden";
inline constexpr std::u16string_view kCubedWords = u"i tredje";
inline constexpr std::u16string_view kSlashWord = u"skråstreg";
inline constexpr std::u16string_view kPerWord = u"per";  // «pr. m²»
// Centuries: «1800-tallet».
inline constexpr std::u16string_view kCenturySuffixes[] = {u"tallet", u"tallets"};

// Decades: the suffix added to the reading's last word («halvfems» +
// «erne»), with "r"... after a final e («tyve» + «rne»), and the words whose
// decade form is not made that way.
inline constexpr std::u16string_view kDecadeSuffixes[] = {u"erne", u"ernes", u"er"};
struct DecadeForm {
    std::u16string_view word;  // a reader's last word
    std::u16string_view stem;  // what the suffix is added to
};
inline constexpr DecadeForm kDecadeForms[] = {{u"tres", u"tress"}, {u"nul", u"null"}};

// ---- Addresses ----------------------------------------------------------

struct AddressWord {
    char16_t mark;
    std::u16string_view spoken;
};
inline constexpr AddressWord kAddressMarks[] = {
    {u'@', kAtSignWord}, {u'.', u"punktum"}, {u'-', u"bindestreg"}, {u'_', u"understreg"},     {u'/', u"skråstreg"},
    {u':', u"kolon"},    {u'~', u"tilde"},   {u'#', u"havelåge"},   {u'?', u"spørgsmålstegn"}, {u'=', u"lig med"},
    {u'&', u"og"},       {u'+', u"plus"},    {u'%', u"procent"},
};
// Top-level domains that make «navn.dk» a web address.
inline constexpr std::u16string_view kTopLevelDomains[] = {
    u"com", u"de", u"dk", u"edu", u"eu", u"fi", u"fo", u"fr",  u"gl", u"gov", u"info",
    u"io",  u"is", u"it", u"net", u"nl", u"no", u"nu", u"org", u"se", u"uk",
};
inline constexpr std::u16string_view kWebPrefix = u"www";
inline constexpr std::u16string_view kWebSchemes[] = {u"https", u"http", u"ftp"};
// Letters that make a part of an address a word rather than letters spelled.
inline constexpr std::u16string_view kVowels = u"aeiouyæøåAEIOUYÆØÅéÉ";

// ---- Abbreviations ------------------------------------------------------

enum class AbbreviationUse : std::uint8_t {
    kAlways,          // expanded wherever it stands
    kBeforeNumber,    // only before a number («s. 12», «d. 3. maj»)
    kMayEndSentence,  // as kAlways, and a sentence may end after it before a capital
    kAddress,         // only in an address (after a floor: «2. th.»)
};

struct Abbreviation {
    std::u16string_view written;  // lower-case, as written
    std::u16string_view spoken;
    AbbreviationUse use;
};

// Common abbreviations a Danish reader expands without thinking; the
// ambiguous ones (hr., fr., min., gl., sek. ...) stay as written. Sorted by
// `written` in code-unit order.
inline constexpr Abbreviation kAbbreviations[] = {
    {u"adr.", u"adresse", AbbreviationUse::kAlways},
    {u"afd.", u"afdeling", AbbreviationUse::kAlways},
    {u"alm.", u"almindelig", AbbreviationUse::kAlways},
    {u"ang.", u"angående", AbbreviationUse::kAlways},
    {u"bd.", u"bind", AbbreviationUse::kBeforeNumber},
    {u"bl.a.", u"blandt andet", AbbreviationUse::kAlways},
    {u"ca.", u"cirka", AbbreviationUse::kAlways},
    {u"d.", u"den", AbbreviationUse::kBeforeNumber},
    {u"d.d.", u"dags dato", AbbreviationUse::kMayEndSentence},
    {u"d.v.s.", u"det vil sige", AbbreviationUse::kAlways},
    {u"dagl.", u"daglig", AbbreviationUse::kAlways},
    {u"dr.", u"doktor", AbbreviationUse::kAlways},
    {u"dvs.", u"det vil sige", AbbreviationUse::kAlways},
    {u"eks.", u"eksempel", AbbreviationUse::kAlways},
    {u"ekskl.", u"eksklusive", AbbreviationUse::kAlways},
    {u"el.", u"eller", AbbreviationUse::kAlways},
    {u"etc.", u"etcetera", AbbreviationUse::kMayEndSentence},
    {u"evt.", u"eventuelt", AbbreviationUse::kAlways},
    {u"f.eks.", u"for eksempel", AbbreviationUse::kAlways},
    {u"ff.", u"og følgende", AbbreviationUse::kMayEndSentence},
    {u"fhv.", u"forhenværende", AbbreviationUse::kAlways},
    {u"fig.", u"figur", AbbreviationUse::kBeforeNumber},
    {u"flg.", u"følgende", AbbreviationUse::kAlways},
    {u"fx", u"for eksempel", AbbreviationUse::kAlways},
    {u"hhv.", u"henholdsvis", AbbreviationUse::kAlways},
    {u"iflg.", u"ifølge", AbbreviationUse::kAlways},
    {u"ifm.", u"i forbindelse med", AbbreviationUse::kAlways},
    {u"inkl.", u"inklusive", AbbreviationUse::kAlways},
    {u"istf.", u"i stedet for", AbbreviationUse::kAlways},
    {u"jf.", u"jævnfør", AbbreviationUse::kAlways},
    {u"jvf.", u"jævnfør", AbbreviationUse::kAlways},
    {u"kap.", u"kapitel", AbbreviationUse::kBeforeNumber},
    {u"kgl.", u"kongelig", AbbreviationUse::kAlways},
    {u"kl.", u"klokken", AbbreviationUse::kAlways},
    {u"kr.", u"kroner", AbbreviationUse::kMayEndSentence},
    {u"lign.", u"lignende", AbbreviationUse::kMayEndSentence},
    {u"m.fl.", u"med flere", AbbreviationUse::kMayEndSentence},
    {u"m.h.t.", u"med hensyn til", AbbreviationUse::kAlways},
    {u"m.m.", u"med mere", AbbreviationUse::kMayEndSentence},
    {u"m.v.", u"med videre", AbbreviationUse::kMayEndSentence},
    {u"maks.", u"maksimalt", AbbreviationUse::kAlways},
    {u"md.", u"måned", AbbreviationUse::kAlways},
    {u"mdr.", u"måneder", AbbreviationUse::kAlways},
    {u"mf.", u"midtfor", AbbreviationUse::kAddress},
    {u"mht.", u"med hensyn til", AbbreviationUse::kAlways},
    {u"mia.", u"milliarder", AbbreviationUse::kAlways},
    {u"mio.", u"millioner", AbbreviationUse::kAlways},
    {u"mv.", u"med videre", AbbreviationUse::kMayEndSentence},
    {u"mvh.", u"med venlig hilsen", AbbreviationUse::kMayEndSentence},
    {u"ndf.", u"nedenfor", AbbreviationUse::kAlways},
    {u"nr.", u"nummer", AbbreviationUse::kAlways},
    {u"nuv.", u"nuværende", AbbreviationUse::kAlways},
    {u"o.a.", u"og andre", AbbreviationUse::kMayEndSentence},
    {u"o.l.", u"og lignende", AbbreviationUse::kMayEndSentence},
    {u"off.", u"offentlig", AbbreviationUse::kAlways},
    {u"omkr.", u"omkring", AbbreviationUse::kAlways},
    {u"opr.", u"oprindelig", AbbreviationUse::kAlways},
    {u"osv.", u"og så videre", AbbreviationUse::kMayEndSentence},
    {u"p.g.a.", u"på grund af", AbbreviationUse::kAlways},
    {u"pct.", u"procent", AbbreviationUse::kAlways},
    {u"pga.", u"på grund af", AbbreviationUse::kAlways},
    {u"pkt.", u"punkt", AbbreviationUse::kAlways},
    {u"pr.", u"per", AbbreviationUse::kAlways},
    {u"prof.", u"professor", AbbreviationUse::kAlways},
    {u"resp.", u"respektive", AbbreviationUse::kAlways},
    {u"s.", u"side", AbbreviationUse::kBeforeNumber},
    {u"sct.", u"sankt", AbbreviationUse::kAlways},
    {u"skt.", u"sankt", AbbreviationUse::kAlways},
    {u"sml.", u"sammenlign", AbbreviationUse::kAlways},
    {u"st.", u"stuen", AbbreviationUse::kAddress},
    {u"stk.", u"stykke", AbbreviationUse::kBeforeNumber},
    {u"str.", u"størrelse", AbbreviationUse::kAlways},
    {u"th.", u"til højre", AbbreviationUse::kAddress},
    {u"tlf.", u"telefon", AbbreviationUse::kAlways},
    {u"tv.", u"til venstre", AbbreviationUse::kAddress},
    {u"udg.", u"udgave", AbbreviationUse::kAlways},
    {u"vedr.", u"vedrørende", AbbreviationUse::kAlways},
    {u"vha.", u"ved hjælp af", AbbreviationUse::kAlways},
    {u"vs.", u"versus", AbbreviationUse::kAlways},
    {u"årh.", u"århundrede", AbbreviationUse::kAlways},
};

// The most words with a "." between them that one abbreviation holds («d.v.s.»).
inline constexpr std::size_t kMaxAbbreviationParts = 4;

// ---- Numbers in context -------------------------------------------------

// Words before a four-digit number that make it a year (lower-case).
inline constexpr std::u16string_view kYearCues[] = {
    u"efter", u"fra", u"før", u"i", u"inden", u"siden", u"til", u"år", u"året", u"årene",
};
// Words before a number that make it a clock time: «kl. 9», «klokken 18.00».
inline constexpr std::u16string_view kClockCues[] = {u"kl", u"klokken", u"klokka"};
// Words before a number that make it a telephone number.
inline constexpr std::u16string_view kTelephoneCues[] = {
    u"fax", u"mobil", u"mobilnummer", u"mobilnr", u"ring", u"sms", u"telefon", u"telefonnummer", u"tlf", u"tlfnr",
};
// Words between a telephone cue and the number: «ring på», «ring til».
inline constexpr std::u16string_view kTelephoneLinks[] = {u"på", u"til"};
// Words before «N.» that make the number a count, not an ordinal: «nr. 3. og».
inline constexpr std::u16string_view kCountCues[] = {
    u"kap", u"kapitel", u"kl", u"klokken", u"nr", u"nummer", u"s", u"side", u"stk",
};
// Words before «N.» or «N/M» that make it a day: «den 3.», «d. 24/12».
inline constexpr std::u16string_view kDayCues[] = {u"d", u"den"};
// Endings that make an ordinal of a number written with letters: «1ste», «3dje».
inline constexpr std::u16string_view kOrdinalEndings[] = {u"ende", u"nde", u"ste", u"den", u"dje", u"de", u"te"};
// The smallest and largest four-digit value read as a year, and the years
// read by hundreds («nitten hundrede halvfems»).
inline constexpr unsigned kFirstYear = 1000;
inline constexpr unsigned kLastYear = 2999;
inline constexpr unsigned kFirstHundredsYear = 1100;
inline constexpr unsigned kLastHundredsYear = 1999;
// The longest number read as an ordinal or a day.
inline constexpr std::size_t kMaxOrdinalDigits = 6;

// ---- Months and weekdays ------------------------------------------------

// Month names as written (lower-case), for recognising a date; they are the
// words the module's "xmonth" reader says (a test holds the two together).
inline constexpr std::array<std::u16string_view, 12> kMonthNames = {
    u"januar", u"februar", u"marts",     u"april",   u"maj",      u"juni",
    u"juli",   u"august",  u"september", u"oktober", u"november", u"december",
};
struct MonthAbbreviation {
    std::u16string_view written;  // lower-case, without its "."
    unsigned month;               // 1..12
};
inline constexpr MonthAbbreviation kMonthAbbreviations[] = {
    {u"jan", 1}, {u"feb", 2}, {u"mar", 3},  {u"apr", 4},  {u"jun", 6},  {u"jul", 7},
    {u"aug", 8}, {u"sep", 9}, {u"sept", 9}, {u"okt", 10}, {u"nov", 11}, {u"dec", 12},
};
inline constexpr std::u16string_view kWeekdayNames[] = {
    u"mandag", u"tirsdag", u"onsdag", u"torsdag", u"fredag", u"lørdag", u"søndag",
};

// ---- Units, money and scales after a number ----------------------------

struct Unit {
    std::u16string_view written;  // as written, case counts («MB», «mA»)
    std::u16string_view one;      // after exactly 1 (or a fraction below 2)
    std::u16string_view many;
};
// Longer forms before the shorter ones they begin with.
inline constexpr Unit kUnits[] = {
    {u"km/t", u"kilometer i timen", u"kilometer i timen"},
    {u"km/h", u"kilometer i timen", u"kilometer i timen"},
    {u"km²", u"kvadratkilometer", u"kvadratkilometer"},
    {u"km2", u"kvadratkilometer", u"kvadratkilometer"},
    {u"km", u"kilometer", u"kilometer"},
    {u"m/s", u"meter i sekundet", u"meter i sekundet"},
    {u"m²", u"kvadratmeter", u"kvadratmeter"},
    {u"m2", u"kvadratmeter", u"kvadratmeter"},
    {u"m³", u"kubikmeter", u"kubikmeter"},
    {u"m3", u"kubikmeter", u"kubikmeter"},
    {u"cm²", u"kvadratcentimeter", u"kvadratcentimeter"},
    {u"cm³", u"kubikcentimeter", u"kubikcentimeter"},
    {u"cm", u"centimeter", u"centimeter"},
    {u"mm", u"millimeter", u"millimeter"},
    {u"µm", u"mikrometer", u"mikrometer"},
    {u"nm", u"nanometer", u"nanometer"},
    {u"m", u"meter", u"meter"},
    {u"°C", u"grad celsius", u"grader celsius"},
    {u"℃", u"grad celsius", u"grader celsius"},
    {u"°F", u"grad fahrenheit", u"grader fahrenheit"},
    {u"℉", u"grad fahrenheit", u"grader fahrenheit"},
    {u"°", u"grad", u"grader"},
    {u"kg", u"kilo", u"kilo"},
    {u"mg", u"milligram", u"milligram"},
    {u"µg", u"mikrogram", u"mikrogram"},
    {u"g", u"gram", u"gram"},
    {u"dl", u"deciliter", u"deciliter"},
    {u"cl", u"centiliter", u"centiliter"},
    {u"ml", u"milliliter", u"milliliter"},
    {u"l", u"liter", u"liter"},
    {u"ha", u"hektar", u"hektar"},
    {u"kWh", u"kilowatttime", u"kilowatttimer"},
    {u"kW", u"kilowatt", u"kilowatt"},
    {u"MW", u"megawatt", u"megawatt"},
    {u"GW", u"gigawatt", u"gigawatt"},
    {u"W", u"watt", u"watt"},
    {u"kV", u"kilovolt", u"kilovolt"},
    {u"V", u"volt", u"volt"},
    {u"mA", u"milliampere", u"milliampere"},
    {u"kHz", u"kilohertz", u"kilohertz"},
    {u"MHz", u"megahertz", u"megahertz"},
    {u"GHz", u"gigahertz", u"gigahertz"},
    {u"Hz", u"hertz", u"hertz"},
    {u"kB", u"kilobyte", u"kilobyte"},
    {u"KB", u"kilobyte", u"kilobyte"},
    {u"MB", u"megabyte", u"megabyte"},
    {u"GB", u"gigabyte", u"gigabyte"},
    {u"TB", u"terabyte", u"terabyte"},
    {u"Mbit/s", u"megabit i sekundet", u"megabit i sekundet"},
    {u"dB", u"decibel", u"decibel"},
    {u"hk", u"hestekraft", u"hestekræfter"},
    {u"kcal", u"kilokalorie", u"kilokalorier"},
    {u"sek.", u"sekund", u"sekunder"},
    {u"min.", u"minut", u"minutter"},
    {u"min", u"minut", u"minutter"},
    {u"stk.", u"stykke", u"stykker"},
    {u"s", u"sekund", u"sekunder"},
    {u"t.", u"time", u"timer"},
};

struct Currency {
    std::u16string_view written;  // as written, before or after the amount
    std::u16string_view one;
    std::u16string_view many;
    std::u16string_view minor;  // the hundredth («øre»); empty: read as a decimal
};
inline constexpr Currency kCurrencies[] = {
    {u"kr.", u"krone", u"kroner", u"øre"},
    {u"kr", u"krone", u"kroner", u"øre"},
    {u"DKK", u"krone", u"kroner", u"øre"},
    {u"€", u"euro", u"euro", u"cent"},
    {u"EUR", u"euro", u"euro", u"cent"},
    {u"$", u"dollar", u"dollars", u"cent"},
    {u"USD", u"dollar", u"dollars", u"cent"},
    {u"£", u"pund", u"pund", u"pence"},
    {u"GBP", u"pund", u"pund", u"pence"},
    {u"¥", u"yen", u"yen", u""},
    {u"SEK", u"svensk krone", u"svenske kroner", u"øre"},
    {u"NOK", u"norsk krone", u"norske kroner", u"øre"},
    {u"CHF", u"schweizerfranc", u"schweizerfranc", u""},
};
// «299,-»: whole kroner.
inline constexpr std::u16string_view kWholeAmountMarks[] = {u",-", u",–"};

struct Scale {
    std::u16string_view written;  // lower-case
    std::u16string_view one;
    std::u16string_view many;
};
inline constexpr Scale kScales[] = {
    {u"mio.", u"million", u"millioner"},   {u"mio", u"million", u"millioner"},
    {u"mill.", u"million", u"millioner"},  {u"millioner", u"million", u"millioner"},
    {u"mia.", u"milliard", u"milliarder"}, {u"mia", u"milliard", u"milliarder"},
    {u"mrd.", u"milliard", u"milliarder"}, {u"milliarder", u"milliard", u"milliarder"},
};

struct PercentSign {
    std::u16string_view written;
    std::u16string_view spoken;
};
inline constexpr PercentSign kPercentSigns[] = {
    {u"%", kPercentWord},       {u"‰", kPerMilleWord},        {u"pct.", kPercentWord},
    {u"procent", kPercentWord}, {u"promille", kPerMilleWord},
};

// ---- Fractions ----------------------------------------------------------

struct Denominator {
    unsigned value;
    std::u16string_view one;   // after 1: «en halv», «en tredjedel»
    std::u16string_view many;  // after more: «tre halve», «tre fjerdedele»
};
inline constexpr Denominator kDenominators[] = {
    {2, u"halv", u"halve"},
    {3, u"tredjedel", u"tredjedele"},
    {4, u"fjerdedel", u"fjerdedele"},
    {5, u"femtedel", u"femtedele"},
    {6, u"sjettedel", u"sjettedele"},
    {7, u"syvendedel", u"syvendedele"},
    {8, u"ottendedel", u"ottendedele"},
    {9, u"niendedel", u"niendedele"},
    {10, u"tiendedel", u"tiendedele"},
    {12, u"tolvtedel", u"tolvtedele"},
    {16, u"sekstendedel", u"sekstendedele"},
    {100, u"hundrededel", u"hundrededele"},
    {1000, u"tusindedel", u"tusindedele"},
};
// Denominators after which «N/M» with N below M is a fraction, not a date.
inline constexpr unsigned kCommonDenominators[] = {2, 3, 4, 8};
struct VulgarFraction {
    char16_t character;
    unsigned numerator;
    unsigned denominator;
};
inline constexpr VulgarFraction kVulgarFractions[] = {
    {u'½', 1, 2}, {u'⅓', 1, 3}, {u'⅔', 2, 3}, {u'¼', 1, 4}, {u'¾', 3, 4}, {u'⅕', 1, 5},
    {u'⅖', 2, 5}, {u'⅗', 3, 5}, {u'⅘', 4, 5}, {u'⅙', 1, 6}, {u'⅚', 5, 6}, {u'⅐', 1, 7},
    {u'⅛', 1, 8}, {u'⅜', 3, 8}, {u'⅝', 5, 8}, {u'⅞', 7, 8}, {u'⅑', 1, 9}, {u'⅒', 1, 10},
};

// ---- Symbols ------------------------------------------------------------

enum class SymbolUse : std::uint8_t {
    kAnywhere,        // «&», «@», «§», «=»
    kStandingAlone,   // with white space (or the text's edge) on both sides: « + », « / »
    kBeforeNumber,    // «~5», «#3»
    kBetweenNumbers,  // «3 × 4», «2+2»
    kAfterNumber,     // «10²»
};
struct SymbolWord {
    char16_t symbol;
    std::u16string_view spoken;
    SymbolUse use;
};
inline constexpr SymbolWord kSymbolWords[] = {
    {u'@', kAtSignWord, SymbolUse::kAnywhere},        {u'&', u"og", SymbolUse::kAnywhere},
    {u'§', u"paragraf", SymbolUse::kAnywhere},        {u'=', u"lig med", SymbolUse::kAnywhere},
    {u'‰', kPerMilleWord, SymbolUse::kAnywhere},      {u'±', u"plus minus", SymbolUse::kAnywhere},
    {u'÷', u"divideret med", SymbolUse::kAnywhere},   {u'≈', u"cirka", SymbolUse::kAnywhere},
    {u'©', u"copyright", SymbolUse::kAnywhere},       {u'%', kPercentWord, SymbolUse::kStandingAlone},
    {u'+', kPlusWord, SymbolUse::kStandingAlone},     {u'/', kSlashWord, SymbolUse::kStandingAlone},
    {u'<', u"mindre end", SymbolUse::kStandingAlone}, {u'>', u"større end", SymbolUse::kStandingAlone},
    {u'~', u"cirka", SymbolUse::kBeforeNumber},       {u'#', u"nummer", SymbolUse::kBeforeNumber},
    {u'×', u"gange", SymbolUse::kBetweenNumbers},     {u'x', u"gange", SymbolUse::kBetweenNumbers},
    {u'+', kPlusWord, SymbolUse::kBetweenNumbers},    {u'²', kSquaredWords, SymbolUse::kAfterNumber},
    {u'³', kCubedWords, SymbolUse::kAfterNumber},
};
// «§§ 3-5»: paragraphs.
inline constexpr std::u16string_view kParagraphsWord = u"paragrafferne";

// Marks the module does not claim, written as marks it does: quotes, dashes,
// the ellipsis.
struct MarkReplacement {
    char16_t from;
    std::u16string_view to;
};
inline constexpr MarkReplacement kMarkReplacements[] = {
    {u'«', u"“"}, {u'»', u"”"}, {u'„', u"“"}, {u'‚', u"‘"},   {u'‹', u"‘"}, {u'›', u"’"},
    {u'–', u"—"}, {u'‒', u"—"}, {u'―', u"—"}, {u'…', u"..."}, {u'−', u"-"},
};
// Minus signs a number may carry.
inline constexpr std::u16string_view kMinusSigns = u"-−–";

// ---- Regnal names -------------------------------------------------------

// Names a Roman numeral (or «4.») after which is a regnal number: «Christian
// IV», «Margrethe 2.».
inline constexpr std::u16string_view kRegnalNames[] = {
    u"Abel",    u"Albrecht", u"Alexander", u"Benedikt",  u"Carl",      u"Charles",  u"Christian", u"Christoffer",
    u"Clemens", u"Edward",   u"Elisabeth", u"Elizabeth", u"Erik",      u"Filip",    u"Frans",     u"Frederik",
    u"George",  u"Gorm",     u"Gregor",    u"Gustav",    u"Haakon",    u"Hans",     u"Harald",    u"Henrik",
    u"Henry",   u"Innocens", u"Jakob",     u"James",     u"Johan",     u"Johannes", u"Josef",     u"Karl",
    u"Knud",    u"Leo",      u"Louis",     u"Ludvig",    u"Margrethe", u"Napoleon", u"Niels",     u"Nikolaj",
    u"Olav",    u"Oluf",     u"Otto",      u"Paul",      u"Peter",     u"Philip",   u"Pius",      u"Richard",
    u"Rudolf",  u"Svend",    u"Valdemar",  u"Victoria",  u"Vilhelm",   u"Wilhelm",
};
// The largest Roman numeral read after a regnal name.
inline constexpr unsigned kMaxRegnalNumber = 50;

// ---- SSML ---------------------------------------------------------------

// The say-as types the normaliser reads (the module's converter reads
// "cardinal", "ordinal", "digits" and "characters").
inline constexpr std::string_view kSayAsDate = "date";
inline constexpr std::string_view kSayAsTime = "time";
inline constexpr std::string_view kSayAsTelephone = "telephone";
inline constexpr std::string_view kSayAsCurrency = "currency";
inline constexpr std::string_view kSayAsMeasure = "measure";
inline constexpr std::string_view kSayAsFraction = "fraction";
inline constexpr std::string_view kSayAsAddress = "address";
inline constexpr std::string_view kSayAsTypes[] = {kSayAsDate,    kSayAsTime,     kSayAsTelephone, kSayAsCurrency,
                                                   kSayAsMeasure, kSayAsFraction, kSayAsAddress};

// ---- Letters the module does not claim ----------------------------------

// Latin-1 letters outside the module's class, and what a Danish reader says
// for them (ü as y, ö as ø, ä as æ, ß as ss ...).
struct LetterFold {
    char16_t letter;
    std::u16string_view folded;
};
inline constexpr LetterFold kLatin1Folds[] = {
    {u'Ã', u"A"}, {u'Ä', u"Æ"}, {u'Ç', u"C"}, {u'Ë', u"E"},  {u'Ï', u"I"},  {u'Ð', u"D"},  {u'Ñ', u"N"},
    {u'Õ', u"O"}, {u'Ö', u"Ø"}, {u'Ü', u"Y"}, {u'Ý', u"Y"},  {u'Þ', u"Th"}, {u'ß', u"ss"}, {u'ã', u"a"},
    {u'ä', u"æ"}, {u'ç', u"c"}, {u'ë', u"e"}, {u'ï', u"i"},  {u'ð', u"d"},  {u'ñ', u"n"},  {u'õ', u"o"},
    {u'ö', u"ø"}, {u'ü', u"y"}, {u'ý', u"y"}, {u'þ', u"th"}, {u'ÿ', u"y"},  {u'µ', u"my"},
};
// Latin Extended-A, U+0100..U+017F, indexed by code point - 0x100: the
// letter said for each (ő and ű as ø and y, œ as ø, the rest without their
// marks); '*' marks the two with a form of their own in kExtendedAFoldsLong.
inline constexpr char16_t kFirstExtendedA = 0x0100;
inline constexpr std::u16string_view kExtendedAFolds =
    u"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**"
    u"JjKkkLlLlLlLlLlNnNnNnnNnOoOoØøØøRrRrRrSsSsSsSsTtTtTtUuUuUuUuYyUuWwYyYZzZzZzs";
inline constexpr LetterFold kExtendedAFoldsLong[] = {{0x0132, u"IJ"}, {0x0133, u"ij"}};
static_assert(kExtendedAFolds.size() == 0x80, "one letter for every code point of Latin Extended-A");

// Combining marks (as ICU's decomposition leaves them) on a base letter.
inline constexpr char16_t kCombiningGrave = 0x0300;
inline constexpr char16_t kCombiningAcute = 0x0301;
inline constexpr char16_t kCombiningCircumflex = 0x0302;
inline constexpr char16_t kCombiningDiaeresis = 0x0308;
inline constexpr char16_t kCombiningRing = 0x030A;
inline constexpr char16_t kCombiningDoubleAcute = 0x030B;
// The base letters a diaeresis (or double acute) makes Danish letters of.
inline constexpr LetterFold kUmlautFolds[] = {
    {u'A', u"Æ"}, {u'O', u"Ø"}, {u'U', u"Y"}, {u'a', u"æ"}, {u'o', u"ø"}, {u'u', u"y"},
};
// The transform that makes Latin letters of other scripts, and then takes
// every mark off its letter for the folding above.
inline constexpr std::u16string_view kTransliterationId = u"Any-Latin; NFD";

}  // namespace nlpda_tool::normalise

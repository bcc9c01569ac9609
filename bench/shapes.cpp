// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "module/item_features.h"
#include "module/tree_builder.h"
#include "normalise/normalise_tables.h"
#include "text/spanned_text.h"
#include "text/utf.h"
#include "tree_features.h"

namespace nlpda_bench {
namespace {

using nlpda_tool::AddDaughter;
using nlpda_tool::AddToken;
using nlpda_tool::SetFeature;

// Makes the utterances of the linear-time runs, each from a stretch of unit numbers [first, first
// + units). A shape pairs two functions: one writes the utterance as text, the other hangs its
// items under a given root, either by sending that text through the tree builder or by adding the
// items itself. Outside the ordinary text, what unit i holds follows from i by modulo, so a later
// stretch carries on where the one before stopped. Shapes made of words need the lists that
// CollectVocabulary gathers beforehand.
constexpr char16_t kBreakTime[] = u"250ms";
constexpr char16_t kDigitText[] = u"907";
// A pronunciation as phoneme markup gives it: two syllables, stød, a coda.
constexpr char16_t kMarkupPh[] = u"ˈhunˀ.ən";
// The marks of the punctuation shape, a long break among short ones.
constexpr std::array<std::u16string_view, 8> kMarks = {u",", u".", u";", u":", u"!", u"?", u"-", u"»"};
constexpr unsigned kDecimalBase = 10;
constexpr std::size_t kDaysInEveryMonth = 28;
constexpr std::size_t kMonths = 12;
constexpr std::size_t kFirstDateYear = 1990;
constexpr std::size_t kDateYears = 40;

const std::u16string &Pick(const std::vector<std::u16string> &words, std::size_t i) {
    // An empty list would make the modulo below divide by zero. Otherwise the index wraps: with 3
    // words, i = 7 picks words[1].
    if (words.empty()) throw std::runtime_error("the corpus holds no words to build shapes from");
    return words[i % words.size()];
}

// The bytes of the corpus after its first `skip` words (white space before
// the next word included).
std::string_view AfterWords(std::string_view utf8, std::size_t skip) {
    if (skip == 0) return utf8;
    const std::string_view before = FirstWords(utf8, skip);
    return utf8.substr(before.size());
}

// The corpus again and again, words [first, first + units) of it.
std::u16string OrdinaryText(const ShapeSource &source, Stretch stretch) {
    const std::uint64_t corpus_words = source.corpus.words;
    if (corpus_words == 0) throw std::runtime_error("the corpus is empty");
    // For a corpus of 1000 words and a stretch of 1800 from 2500, skip is 500 and the remaining
    // tail holds 500 words. The loop adds the corpus twice, reaching 1500 and then 2500, and
    // FirstWords cuts the result to 1800.
    const std::size_t skip = static_cast<std::size_t>(stretch.first % corpus_words);
    std::string utf8(AfterWords(source.corpus.utf8, skip));
    for (std::uint64_t words = corpus_words - skip; words < stretch.units; words += corpus_words) {
        // The line break keeps the last word of one copy from running into the first of the next,
        // which would leave the text a word short.
        utf8 += '\n';
        utf8 += source.corpus.utf8;
    }
    std::u16string wide;
    nlpda_tool::DecodeUtf8(FirstWords(utf8, stretch.units), &wide, nullptr);
    return wide;
}

// «ord? ord? ...»: every question mark flags the words before it.
std::u16string QuestionText(const ShapeSource &source, Stretch stretch) {
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        text += Pick(source.vocabulary.words, i);
        text += u"? ";
    }
    return text;
}

// Long words and nothing else: no punctuation ends a phrase.
std::u16string LongWordsText(const ShapeSource &source, Stretch stretch) {
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        // Compared with stretch.first and not with 0, so a stretch that starts later does not open
        // with a blank either.
        if (i > stretch.first) text += u' ';
        text += Pick(source.vocabulary.long_words, i);
    }
    return text;
}

std::u16string MarksText(const ShapeSource &, Stretch stretch) {
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        if (i > stretch.first) text += u' ';
        text += kMarks[i % kMarks.size()];
    }
    return text;
}

// One run of digits, a digit a unit: a number far too long to be one.
std::u16string DigitsText(const ShapeSource &, Stretch stretch) {
    // Nothing is put between the digits, so the whole stretch stays one run. Each digit is the
    // last decimal digit of i: a stretch of 4 from 8 gives 8901.
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i)
        text += static_cast<char16_t>(u'0' + i % kDecimalBase);
    return text;
}

// The normaliser's abbreviations one after another, none of which ends a sentence.
std::u16string AbbreviationsText(const ShapeSource &, Stretch stretch) {
    constexpr std::span<const nlpda_tool::normalise::Abbreviation> rows(nlpda_tool::normalise::kAbbreviations);
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        if (i > stretch.first) text += u' ';
        text += rows[i % rows.size()].written;
    }
    return text;
}

// «24.12.2023» after «24.12.2023»: a date a unit.
std::u16string DatesText(const ShapeSource &, Stretch stretch) {
    std::u16string text;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        if (i > stretch.first) text += u' ';
        // Unit 30 gives day 30 % 28 + 1 = 3, month 30 % 12 + 1 = 7 and year 1990 + 30 = 2020,
        // written «3.7.2020» without leading zeros. Days stop at 28, so every pairing with a month
        // is a real date.
        const std::string date = std::to_string(i % kDaysInEveryMonth + 1) + "." + std::to_string(i % kMonths + 1) +
                                 "." + std::to_string(kFirstDateYear + i % kDateYears);
        text.append(date.begin(), date.end());
    }
    return text;
}

// For the shapes that exist only as trees; their build functions ignore the text they are given.
std::u16string NoText(const ShapeSource &, Stretch) { return {}; }

void BuildFromText(const ShapeSource &source, Stretch, const std::u16string &text, Item root) {
    // AddText needs somewhere to report to; the list is dropped afterwards, as only the tree is
    // wanted.
    std::vector<nlpda_tool::PassedOver> passed_over;
    source.builder.AddText(root, nlpda_tool::MakeSpannedText(text, 0), &passed_over);
}

// Punctuation tokens and no word: nothing for a mark to attach to.
void BuildMarks(const ShapeSource &source, Stretch stretch, const std::u16string &, Item root) {
    // The tokens come from kMarks and not from the text argument. MarksText picks by the same
    // index, so text and tree hold the same marks in the same order.
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i)
        AddToken(root, nlpda::kPuncType, kMarks[i % kMarks.size()], {i, 1}, source.builder.spans());
}

void AddBreak(Item root, bool timed) {
    Item pause = AddDaughter(root);
    SetFeature(pause, nlpda::kTagKey, BreakTagName());
    // An untimed break gets no time feature at all, rather than an empty one.
    if (timed) SetFeature(pause, nlpda::kTimeKey, kBreakTime);
}

// A break item after every word, every other one with a time.
void BuildBreaks(const ShapeSource &source, Stretch stretch, const std::u16string &, Item root) {
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        AddToken(root, nlpda::kTextType, Pick(source.vocabulary.words, i), {i, 1}, source.builder.spans());
        // The parity is that of the unit number, not of the place in the stretch, so a stretch
        // from an odd number opens with an untimed break.
        AddBreak(root, i % 2 == 0);
    }
}

void AddSubstitution(Item root, const std::u16string &first, const std::u16string &second) {
    Item sub = AddDaughter(root);
    SetFeature(sub, nlpda::kTagKey, SubTagName());
    // For the words «hus» and «båd» the alias is «hus 3. båd», with a digit and a full stop
    // between the words, while the daughter below holds only «hus» as the written text.
    SetFeature(sub, nlpda::kAliasKey, first + u" 3. " + second);
    SetFeature(AddDaughter(sub), nlpda::kTextKey, first);
}

void AddPhoneme(Item root, const std::u16string &written) {
    Item phoneme = AddDaughter(root);
    SetFeature(phoneme, nlpda::kTagKey, PhonemeTagName());
    // Every phoneme item gets the same pronunciation whatever the word, so the markup read does
    // not vary from unit to unit.
    SetFeature(phoneme, nlpda::kPhKey, kMarkupPh);
    SetFeature(AddDaughter(phoneme), nlpda::kTextKey, written);
}

// Words, substitutions with two-word aliases, phoneme markup and digit
// tokens in turn.
void BuildMarkup(const ShapeSource &source, Stretch stretch, const std::u16string &, Item root) {
    const std::vector<std::u16string> &words = source.vocabulary.words;
    for (std::size_t i = stretch.first; i < stretch.first + stretch.units; ++i) {
        // Any four units in a row hold one of each kind: unit 8 is a word, 9 a substitution, 10 a
        // phoneme item and 11 a digit token.
        switch (i % 4) {
            case 0:
                AddToken(root, nlpda::kTextType, Pick(words, i), {i, 1}, source.builder.spans());
                break;
            case 1:
                AddSubstitution(root, Pick(words, i), Pick(words, i + 1));
                break;
            case 2:
                AddPhoneme(root, Pick(words, i));
                break;
            default:
                AddToken(root, nlpda::kDigitType, kDigitText, {i, 1}, source.builder.spans());
                break;
        }
    }
}

// Each row's two functions have to fit: BuildFromText needs a function that really writes text,
// while NoText goes only with a builder that makes its own items.
constexpr std::array kShapes = {
    Shape{"ordinary", "the corpus as one utterance", OrdinaryText, BuildFromText},
    Shape{"question", "a \"?\" after every word", QuestionText, BuildFromText},
    Shape{"long-words", "words of 14+ letters, no punctuation", LongWordsText, BuildFromText},
    Shape{"punctuation", "punctuation tokens, no word", MarksText, BuildMarks},
    Shape{"breaks", "a break item after every word", NoText, BuildBreaks},
    Shape{"markup", "words, sub, phoneme and digit items", NoText, BuildMarkup},
    Shape{"digits", "one run of digits, a digit a unit", DigitsText, BuildFromText},
    Shape{"abbrevs", "the normaliser's abbreviations, one after another", AbbreviationsText, BuildFromText},
    Shape{"dates", "numeric dates in a row", DatesText, BuildFromText},
};

}  // namespace

// Walks the text token by token with the module's own GetToken and keeps each distinct word of
// letters once, in order of first appearance. Spellings that differ in case count as different
// words. A long word goes into both lists.
Vocabulary CollectVocabulary(LangInterface *iface, const std::u16string &text) {
    Vocabulary vocabulary;
    std::unordered_set<std::u16string> seen;
    // GetToken is handed a pointer and no length; c_str() guarantees the zero unit after the last
    // character.
    const char16_t *all = text.c_str();
    std::size_t at = 0;
    while (at < text.size()) {
        // Set afresh for each token, so that a call that leaves it untouched does not inherit the
        // type of the token before.
        TokenType type = TOKEN_OTHER;
        const std::int32_t length = iface->GetToken(iface, all + at, &type);
        // A length of zero or less still moves on by one unit, or the loop would never end; such a
        // unit is not taken as a word.
        const std::size_t step = length > 0 ? static_cast<std::size_t>(length) : 1;
        if (type == TOKEN_LETTERS && length > 0) {
            std::u16string word(text, at, step);
            if (seen.insert(word).second) {
                // The copy for the long words has to come before the move below, which leaves word
                // without a dependable value.
                if (word.size() >= kLongWordUnits) vocabulary.long_words.push_back(word);
                vocabulary.words.push_back(std::move(word));
            }
        }
        at += step;
    }
    return vocabulary;
}

// The span points at a constant table that lives as long as the program, so a pointer to one of
// its shapes, such as ShapeTimes holds, stays valid.
std::span<const Shape> AllShapes() { return kShapes; }

}  // namespace nlpda_bench

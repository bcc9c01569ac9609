// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/letter_folding.h"

#include <vector>

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {
namespace {

constexpr char16_t kLongFoldMark = u'*';

// The Latin-1 letters a grave, acute or circumflex makes of A E I O U, in
// that order: À È Ì Ò Ù, Á É Í Ó Ú, Â Ê Î Ô Û.
constexpr std::u16string_view kBaseVowels = u"AEIOU";
constexpr std::u16string_view kGraveVowels = u"ÀÈÌÒÙ";
constexpr std::u16string_view kAcuteVowels = u"ÁÉÍÓÚ";
constexpr std::u16string_view kCircumflexVowels = u"ÂÊÎÔÛ";
constexpr char16_t kCaseOffset = 0x20;

std::u16string Units(char32_t letter) {
    std::u16string units;
    AppendCodePoint(letter, &units);
    return units;
}

// What one letter without marks is said as; unchanged when no table has it.
std::u16string FoldOf(char32_t letter, const ClaimedLetters &claimed) {
    if (letter < kLatin1End && claimed.Holds(static_cast<char16_t>(letter))) return Units(letter);
    for (const LetterFold &fold : kLatin1Folds)
        if (fold.letter == letter) return std::u16string(fold.folded);
    if (letter >= kFirstExtendedA && letter < kExtendedAEnd) {
        const char16_t folded = kExtendedAFolds[letter - kFirstExtendedA];
        if (folded != kLongFoldMark) return std::u16string(1, folded);
        for (const LetterFold &fold : kExtendedAFoldsLong)
            if (fold.letter == letter) return std::u16string(fold.folded);
    }
    // Modifier letters («ʹ» for a Cyrillic soft sign) and stray marks are not said.
    if (letter >= kFirstModifierLetter && letter < kCombiningEnd) return {};
    return Units(letter);
}

// A vowel with a grave, acute or circumflex as the Latin-1 letter, when the
// module claims it; 0 otherwise.
char16_t Composed(char16_t base, char16_t mark, const ClaimedLetters &claimed) {
    const bool small = base >= u'a' && base <= u'z';
    const char16_t capital = small ? static_cast<char16_t>(base - kCaseOffset) : base;
    const std::size_t vowel = kBaseVowels.find(capital);
    if (vowel == std::u16string_view::npos) return 0;
    std::u16string_view row;
    if (mark == kCombiningGrave)
        row = kGraveVowels;
    else if (mark == kCombiningAcute)
        row = kAcuteVowels;
    else if (mark == kCombiningCircumflex)
        row = kCircumflexVowels;
    else
        return 0;
    const char16_t composed = small ? static_cast<char16_t>(row[vowel] + kCaseOffset) : row[vowel];
    return claimed.Holds(composed) ? composed : 0;
}

// What a base letter with the marks after it is said as.
std::u16string FoldCluster(char32_t base, std::u16string_view marks, const ClaimedLetters &claimed) {
    if (!marks.empty() && base < kLatin1End) {
        const auto letter = static_cast<char16_t>(base);
        for (const char16_t mark : marks) {
            if (mark == kCombiningDiaeresis || mark == kCombiningDoubleAcute)
                for (const LetterFold &fold : kUmlautFolds)
                    if (fold.letter == letter) return std::u16string(fold.folded);
            if (mark == kCombiningRing && (letter == u'a' || letter == u'A'))
                return std::u16string(1, letter == u'a' ? u'å' : u'Å');
        }
        for (const char16_t mark : marks)
            if (const char16_t composed = Composed(letter, mark, claimed)) return std::u16string(1, composed);
    }
    return FoldOf(base, claimed);
}

// A letter and the combining marks after it.
struct Cluster {
    char32_t base = 0;
    std::size_t marks_begin = 0;  // the units after the base letter
    std::size_t end = 0;
};

Cluster ClusterAt(std::u16string_view text, std::size_t at, std::size_t end) {
    Cluster cluster;
    std::size_t units = 1;
    cluster.base = CodePointAt(text, at, &units);
    cluster.marks_begin = at + units;
    cluster.end = cluster.marks_begin;
    if (units == 1 && IsCombiningMark(static_cast<char16_t>(cluster.base))) return cluster;
    while (cluster.end < end && IsCombiningMark(text[cluster.end])) ++cluster.end;
    return cluster;
}

std::u16string FoldClusterAt(std::u16string_view text, const Cluster &cluster, const ClaimedLetters &claimed) {
    return FoldCluster(cluster.base, text.substr(cluster.marks_begin, cluster.end - cluster.marks_begin), claimed);
}

}  // namespace

bool WriteFoldedWord(std::u16string_view text, std::size_t begin, std::size_t end, const ClaimedLetters &claimed,
                     OutputBuilder &out) {
    // Folded first, written after: a word that folds to nothing is kept as it was.
    struct Folded {
        std::u16string units;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Folded> letters;
    std::size_t pending = begin;  // marks with no letter before them go with the next
    for (std::size_t at = begin; at < end;) {
        const Cluster cluster = ClusterAt(text, at, end);
        std::u16string folded = FoldClusterAt(text, cluster, claimed);
        if (!folded.empty()) {
            letters.push_back({std::move(folded), pending, cluster.end});
            pending = cluster.end;
        }
        at = cluster.end;
    }
    if (letters.empty()) return false;
    letters.back().end = end;  // what folded to nothing after the last letter goes with it
    for (const Folded &letter : letters) out.Units(letter.units, letter.begin, letter.end);
    return true;
}

std::u16string FoldLetters(std::u16string_view text, const ClaimedLetters &claimed) {
    std::u16string folded;
    for (std::size_t at = 0; at < text.size();) {
        const Cluster cluster = ClusterAt(text, at, text.size());
        folded += FoldClusterAt(text, cluster, claimed);
        at = cluster.end;
    }
    return folded;
}

}  // namespace nlpda_tool::normalise

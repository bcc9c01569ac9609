// SPDX-License-Identifier: GPL-3.0-or-later
// E-mail and web addresses, part by part: words as words, parts without a
// vowel spelled («dr» d r), numbers as numbers, marks by name («@» snabel a,
// «.» punktum); a scheme («https://») is not said.
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::u16string_view kAddressMarkSet = u"._-@/:~#?=&+%";
constexpr std::size_t kSchemePieces = 4;  // «https», «:», «/», «/»

struct AddressRun {
    std::size_t end = 0;             // the piece after the address
    std::size_t at_sign = kNoPiece;  // the first "@"
};

bool IsAddressMark(const Pass &pass, std::size_t i) { return pass.IsMarkIn(i, kAddressMarkSet); }

bool IsTopLevelDomain(const Pass &pass, std::size_t i) { return pass.IsWordIn(i, kTopLevelDomains); }

bool StartsWithScheme(const Pass &pass, std::size_t at) {
    return pass.IsWordIn(at, kWebSchemes) && pass.IsMark(at + 1, u':') && pass.IsMark(at + 2, u'/') &&
           pass.IsMark(at + 3, u'/') && (pass.IsWord(at + 4) || pass.IsNumber(at + 4));
}

// The pieces of an address from at on: words, numbers and address marks
// with no blank, ending in a word, a number or a "/".
AddressRun FindRun(const Pass &pass, std::size_t at) {
    AddressRun run;
    std::size_t last_part = at;
    for (std::size_t i = at; i < pass.size(); ++i) {
        if (pass.IsWord(i) || pass.IsNumber(i) || pass.IsMark(i, u'/')) {
            last_part = i;
            continue;
        }
        if (!IsAddressMark(pass, i)) break;
        if (pass.IsMark(i, u'@') && run.at_sign == kNoPiece) run.at_sign = i;
    }
    run.end = last_part + 1;
    return run;
}

// Whether a host name with a top-level domain ends at or before piece end:
// «dr.dk», «politiken.dk/indland».
bool HasDomain(const Pass &pass, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin + 2; i < end; ++i) {
        if (!pass.IsMark(i - 1, u'.') || !IsTopLevelDomain(pass, i)) continue;
        const bool host_ends = i + 1 == end || !pass.IsMark(i + 1, u'.');
        if (host_ends && (pass.IsWord(i - 2) || pass.IsNumber(i - 2))) return true;
    }
    return false;
}

bool HasVowel(std::u16string_view word) { return word.find_first_of(kVowels) != std::u16string_view::npos; }

std::u16string_view MarkName(char16_t mark) {
    for (const AddressWord &word : kAddressMarks)
        if (word.mark == mark) return word.spoken;
    return {};
}

void SayPart(Pass &pass, std::size_t i, std::u16string *words) {
    const std::u16string_view text = pass.Text(i);
    if (pass.IsNumber(i)) {
        pass.numbers.Whole(text, words);
    } else if (pass.IsWord(i) && (!HasVowel(text) || text.size() == 1)) {
        for (const char16_t letter : text) AppendWords(std::u16string_view(&letter, 1), words);
    } else if (pass.IsWord(i)) {
        AppendWords(text, words);
    } else {
        AppendWords(MarkName(text[0]), words);
    }
}

}  // namespace

std::size_t ReadWebAddress(Pass &pass, std::size_t at) {
    if (!pass.IsWord(at) && !pass.IsNumber(at)) return kNoPiece;
    // An address starts after white space or an opening mark, not inside a word or another address.
    if (at > 0 && (pass.IsWord(at - 1) || pass.IsNumber(at - 1) || IsAddressMark(pass, at - 1))) return kNoPiece;
    const bool scheme = StartsWithScheme(pass, at);
    const AddressRun run = FindRun(pass, at);
    if (run.end <= at + 2) return kNoPiece;
    std::size_t at_signs = 0;
    for (std::size_t i = at; i < run.end; ++i) at_signs += pass.IsMark(i, u'@') ? 1 : 0;
    const bool email = at_signs == 1 && run.at_sign > at && HasDomain(pass, run.at_sign + 1, run.end);
    const bool web = at_signs == 0 && (scheme || (pass.IsWordLower(at, kWebPrefix) && pass.IsMark(at + 1, u'.')) ||
                                       HasDomain(pass, at, run.end));
    if (!email && !web) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    std::size_t first = at;
    std::size_t span_begin = pass[at].begin;
    if (scheme) first = at + kSchemePieces;  // said with the first part's words
    for (std::size_t i = first; i < run.end; ++i) {
        pass.words.clear();
        SayPart(pass, i, &pass.words);
        pass.out.Words(pass.words, span_begin, pass[i].end);
        span_begin = pass[i].end;
    }
    pass.out.End(pass.UnitBefore(run.end), email ? Reading::kEmail : Reading::kWeb);
    return run.end;
}

}  // namespace nlpda_tool::normalise

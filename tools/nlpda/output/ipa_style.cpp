// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ipa_style.h"

#include <string_view>

namespace nlpda_tool {
namespace {

// Builds the IPA text of one word and appends it to the caller's string. Syllable marks, stress
// marks and phones all pass as tokens through a single TokenWriter made for the word, so the
// separator rule lives in one place and its written state spans every syllable.
constexpr char kPrimaryTone[] = "1";
constexpr char kSecondaryTone[] = "2";

// Writes the marks and phones of a word one after another, with the
// separator between any two.
class TokenWriter {
  public:
    TokenWriter(const std::string &separator, std::string *out) : separator_(separator), out_(out) {}

    void Put(std::string_view token) {
        // Asks the flag, not whether *out is empty: the string may already hold earlier words of
        // the line.
        if (written_) *out_ += separator_;
        *out_ += token;
        written_ = true;
    }
    bool written() const { return written_; }

  private:
    const std::string &separator_;
    std::string *out_;
    bool written_ = false;
};

const char *StressMark(const Syllable &syllable) {
    if (syllable.tone == kPrimaryTone) return kPrimaryStressMark;
    if (syllable.tone == kSecondaryTone) return kSecondaryStressMark;
    return nullptr;
}

void PutPhones(const Syllable &syllable, bool apart, TokenWriter *tokens) {
    // Empty phones put no token, which would otherwise leave a stray separator.
    if (!apart || syllable.phone_ends.empty()) {
        if (!syllable.phones.empty()) tokens->Put(syllable.phones);
        return;
    }
    const std::string_view phones(syllable.phones);
    std::size_t begin = 0;
    // Ends are ascending byte offsets: phones "abc" with ends 1 and 3 give "a", then "bc".
    for (const std::size_t end : syllable.phone_ends) {
        tokens->Put(phones.substr(begin, end - begin));
        begin = end;
    }
}

}  // namespace

void AppendWordIpa(std::span<const Syllable> syllables, const IpaStyle &style, std::string *out) {
    TokenWriter tokens(style.phone_separator, out);
    for (const Syllable &syllable : syllables) {
        // The syllable mark precedes the stress mark, as in "a.ˈb".
        if (tokens.written() && style.syllables) tokens.Put(kSyllableMark);  // after what the word has so far
        if (const char *mark = StressMark(syllable); style.stress && mark != nullptr) tokens.Put(mark);
        PutPhones(syllable, style.SeparatesPhones(), &tokens);
    }
}

}  // namespace nlpda_tool

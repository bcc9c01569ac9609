// SPDX-License-Identifier: Apache-2.0
// CreatePhonemeWord: syllable and phone items from IPA text.
#include <string_view>

#include "counted.h"
#include "nuv_utils.h"

namespace {

constexpr char16_t kPrimaryStress = u'\u02C8';
constexpr char16_t kSecondaryStress = u'\u02CC';

// The White_Space characters of the basic plane.
constexpr std::u16string_view kWhiteSpace =
    u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    u"\u2028\u2029\u202F\u205F\u3000";

bool EndsSyllable(char16_t unit) { return unit == u'.' || kWhiteSpace.find(unit) != kWhiteSpace.npos; }

// Combining marks and modifier letters but the two stress marks.
bool IsMark(char16_t unit) {
    if (unit >= 0x0300 && unit <= 0x036F) return true;
    return unit >= 0x02B0 && unit <= 0x02FF && unit != kPrimaryStress && unit != kSecondaryStress;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The units of the phone that starts text: a base character (a surrogate
// pair stays whole) and the marks after it, or a mark with no base before it.
size_t PhoneLength(std::u16string_view text) {
    if (IsMark(text[0])) return 1;
    size_t length = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
    while (length < text.size() && IsMark(text[length])) ++length;
    return length;
}

class WordBuilder {
  public:
    explicit WordBuilder(Item word) : word_(word) {}

    bool Stress(char16_t mark) {
        if (!Close()) return false;
        tone_ = mark == kPrimaryStress ? u"1" : u"2";
        return true;
    }

    bool AddPhone(std::u16string_view name) {
        if (syllable_ == nullptr) {
            syllable_ = item_add_daughter(word_, nullptr);
            if (syllable_ == nullptr || item_set_wstring(syllable_, "tag", SyllableTagName()) != NUV_OK) return false;
        }
        Item phone = item_add_daughter(syllable_, nullptr);
        if (phone == nullptr || item_set_wstring(phone, "tag", PhoneTagName()) != NUV_OK) return false;
        const plain::Text<char16_t> text = plain::CopyOf(name.data(), name.size());
        return item_set_wstring(phone, "name", text.data()) == NUV_OK;
    }

    // Gives the open syllable its tone; the next one has "0" unless stressed.
    bool Close() {
        Item syllable = syllable_;
        const char16_t *tone = tone_;
        syllable_ = nullptr;
        tone_ = u"0";
        return syllable == nullptr || item_set_wstring(syllable, "tone", tone) == NUV_OK;
    }

  private:
    Item word_;
    Item syllable_ = nullptr;
    const char16_t *tone_ = u"0";
};

bool Build(Item word, std::u16string_view ph) {
    WordBuilder builder(word);
    while (!ph.empty()) {
        const char16_t unit = ph[0];
        size_t used = 1;
        bool built = true;
        if (EndsSyllable(unit)) {
            built = builder.Close();
        } else if (unit == kPrimaryStress || unit == kSecondaryStress) {
            built = builder.Stress(unit);
        } else {
            used = PhoneLength(ph);
            built = builder.AddPhone(ph.substr(0, used));
        }
        if (!built) return false;
        ph.remove_prefix(used);
    }
    return builder.Close();
}

}  // namespace

extern "C" int CreatePhonemeWord(Item word, const char16_t *ph) {
    if (word == nullptr) return NUV_ERR_FAIL;
    if (ph == nullptr) return NUV_OK;
    try {
        return Build(word, ph) ? NUV_OK : NUV_ERR_FAIL;
    } catch (...) {
        return NUV_ERR_FAIL;
    }
}

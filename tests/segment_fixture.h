// SPDX-License-Identifier: Apache-2.0
// An interface whose character sets hold the module's characters at other
// addresses, for the segmentation tests: the steps answer the module's own
// sets from a table and any other set from its text, and both must agree.
#pragma once

#include <string>

#include "lang/lang.h"
#include "segment/char_class.h"
#include "segment/leading_run.h"
#include "segment/legal_start.h"
#include "segment/set_membership.h"
#include "tree_fixture.h"

namespace nlpda_test {

// The word-start test of the legal-length scan over an interface's sets,
// whichever kind answers for them. False for a null interface or position.
inline bool IsLegalStart(const LangInterface *iface, const char16_t *pos) {
    if (iface == nullptr || pos == nullptr) return false;
    return nlpda::WithSegmentSets(iface, [pos](const auto &sets) { return nlpda::IsLegalStartIn(sets, pos); });
}

// The count of leading characters of text that stand in set (asked with
// InSet, as the steps ask an interface's sets), stopping at the first that
// does not or at the terminator. 0 for a null or empty text or set.
inline int32_t SpanInSet(const char16_t *text, const char16_t *set) {
    if (text == nullptr || set == nullptr || set[0] == 0) return 0;
    return nlpda::CountLeading(text, [set](char16_t c) { return nlpda::InSet(set, c); });
}

class CopiedSets {
  public:
    CopiedSets()
        : punct_(nlpda::kPunctChars),
          open_punct_(nlpda::kOpenPunctChars),
          long_break_(nlpda::kLongBreakChars),
          digits_(nlpda::kDigitChars),
          space_(nlpda::kSpaceChars),
          currency_(nlpda::kCurrencyChars) {}

    // The test interface with every set replaced by its copy.
    LangInterface Interface() const {
        LangInterface iface = TestInterface();
        iface.punct_chars = punct_.c_str();
        iface.open_punct_chars = open_punct_.c_str();
        iface.long_break_chars = long_break_.c_str();
        iface.digit_chars = digits_.c_str();
        iface.space_chars = space_.c_str();
        iface.currency_chars = currency_.c_str();
        return iface;
    }

  private:
    std::u16string punct_, open_punct_, long_break_, digits_, space_, currency_;
};

// Units put after the one under test: none, a letter, a digit, an opening
// mark, a blank, a currency sign above Latin-1 and a letter outside the class.
inline constexpr char16_t kFollowers[] = {0, u'a', u'5', u'(', u' ', 0x20AC, 0x00F6};

// Runs that cross from Latin-1 past it and back, with marks, blanks and
// digits inside: each is cut and claimed from every position.
inline constexpr const char16_t *kMixedRuns[] = {
    u"ab\u20ACcd 12\u2014ef",
    u"\u00E6\u00F8\u00E5\u0101xy",
    u"12\u0663 4,5\u00A0x",
    u"(\u201Cord\u201D) \u2018a\u2019",
    u"tekst\u2103 og \u00B0C \u00A3\u00A5$",
    u"a\tb\r\nc  \u3000d",
    u"\u0100\u0101ab",
    u"x\u00D7y\u00F7z\u00DF\u00FF\u00DE",
    u"ord( ord[ \u201C",
};

}  // namespace nlpda_test

// The classes the segmentation steps know: Danish letters and the interface's
// digit, punctuation, currency, whitespace and opening-mark sets. Two kinds
// of the same questions: for an interface that holds the module's own sets,
// answered from the Latin-1 class table; for any other, from the sets' text.
#pragma once

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"
#include "lang/lang.h"
#include "segment/latin1_classes.h"
#include "segment/span_in_set.h"

namespace nlpda {

// The module's own sets: a Latin-1 character is answered by one table entry,
// any other by the set's text.
class OwnSets {
  public:
    bool Digit(char16_t c) const { return Has(c, kDigitClass, kDigitChars); }
    bool Punct(char16_t c) const { return Has(c, kPunctClass, kPunctChars); }
    bool Currency(char16_t c) const { return Has(c, kCurrencyClass, kCurrencyChars); }
    bool Space(char16_t c) const { return Has(c, kSpaceClass, kSpaceChars); }
    bool OpenPunct(char16_t c) const { return Has(c, kOpenPunctClass, kOpenPunctChars); }

    // A Danish letter, or a member of the digit, punctuation, currency or
    // whitespace set.
    bool Known(char16_t c) const {
        if (c < kLatin1End) return (kLatin1Classes.bits[c] & kKnownClasses) != 0;
        return IsDanishLetter(c) || Digit(c) || Punct(c) || Currency(c) || Space(c);
    }

  private:
    static bool Has(char16_t c, uint8_t latin1_class, const char16_t *set) {
        if (c < kLatin1End) return (kLatin1Classes.bits[c] & latin1_class) != 0;
        return InSet(set, c);
    }
};

// The sets an interface holds, whatever they are: each asked by its text.
class InterfaceSets {
  public:
    explicit InterfaceSets(const LangInterface *iface) : iface_(iface) {}

    bool Digit(char16_t c) const { return InSet(iface_->digit_chars, c); }
    bool Punct(char16_t c) const { return InSet(iface_->punct_chars, c); }
    bool Currency(char16_t c) const { return InSet(iface_->currency_chars, c); }
    bool Space(char16_t c) const { return InSet(iface_->space_chars, c); }
    bool OpenPunct(char16_t c) const { return InSet(iface_->open_punct_chars, c); }

    bool Known(char16_t c) const {
        return IsDanishLetter(c) || Digit(c) || Punct(c) || Currency(c) || Space(c);
    }

  private:
    const LangInterface *iface_;
};

// True when the five sets the segmentation steps read are the module's own
// constants, so that OwnSets answers for them.
inline bool HoldsOwnSets(const LangInterface *iface) {
    return iface->digit_chars == kDigitChars && iface->punct_chars == kPunctChars &&
           iface->currency_chars == kCurrencyChars && iface->space_chars == kSpaceChars &&
           iface->open_punct_chars == kOpenPunctChars;
}

// Calls step(sets) with the kind of sets that answers for the interface.
template <typename Step>
auto WithSegmentSets(const LangInterface *iface, Step step) {
    if (HoldsOwnSets(iface)) return step(OwnSets{});
    return step(InterfaceSets(iface));
}

}  // namespace nlpda

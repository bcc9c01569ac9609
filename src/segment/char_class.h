// SPDX-License-Identifier: Apache-2.0
// The classes the segmentation steps know: Danish letters and the interface's
// digit, punctuation, currency, whitespace and opening-mark sets. Two kinds
// of the same questions: for an interface that holds the module's own sets,
// answered from the unit class table; for any other, from the sets' text.
#pragma once

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"
#include "lang/lang.h"
#include "segment/set_membership.h"
#include "segment/unit_classes.h"

namespace nlpda {

// The module's own sets: every character is answered by its table entry.
// Asked of the sets' text instead, the legal-length scan of the bench corpus
// took 27 times the instructions, half again those of the whole module.
class OwnSets {
  public:
    bool Digit(char16_t c) const { return Has(c, kDigitClass); }
    bool Punct(char16_t c) const { return Has(c, kPunctClass); }
    bool Currency(char16_t c) const { return Has(c, kCurrencyClass); }
    bool Space(char16_t c) const { return Has(c, kSpaceClass); }
    bool OpenPunct(char16_t c) const { return Has(c, kOpenPunctClass); }

    // A Danish letter, or a member of the digit, punctuation, currency or
    // whitespace set.
    bool Known(char16_t c) const { return Has(c, kKnownClasses); }

  private:
    static bool Has(char16_t c, uint8_t classes) { return (kUnitClasses.bits[c] & classes) != 0; }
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

    bool Known(char16_t c) const { return IsDanishLetter(c) || Digit(c) || Punct(c) || Currency(c) || Space(c); }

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

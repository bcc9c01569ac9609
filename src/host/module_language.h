// SPDX-License-Identifier: Apache-2.0
// The module's language test as one step asks it over one utterance.
#pragma once

#include <nuv_utils.h>

#include "host/tree.h"
#include "lang/lang.h"

namespace nlpda {

// Gives the answer of InModuleLanguage. The library compares the inherited
// "xml:lang" with the text it is handed, and nearly every item inherits the
// root's: so when the root's value is the module's language, the test hands
// in the root's own value, which a library may find equal at once, as the
// same text, without comparing it unit by unit. Equal texts give equal
// answers, so which of the two is handed in changes no answer over any
// library. The root's value stays valid through the step, as nuv_utils.h
// keeps a value until its feature is set again, and no step sets "xml:lang".
class ModuleLanguage {
  public:
    ModuleLanguage(const LangInterface *iface, Item root) : value_(ValueToCompare(iface, root)) {}

    bool Holds(Item item) const { return IsHasInheritAtt(item, kLangKey, value_) != 0; }

  private:
    static const char16_t *ValueToCompare(const LangInterface *iface, Item root) {
        const char16_t *root_value = item_feat_wstring(root, kLangKey);
        return SameText(root_value, iface->lang_tag) ? root_value : iface->lang_tag;
    }

    const char16_t *value_;
};

}  // namespace nlpda

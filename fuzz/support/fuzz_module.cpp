// SPDX-License-Identifier: Apache-2.0
#include "fuzz_module.h"

#include <utility>

namespace nlpda_fuzz {

// Makes one module on a host whose lexicon follows a script, and destroys it again. The
// constructor fills in host_ before handing its address to LangCreate, and user_data leads the
// callbacks back to this object. iface() then gives the first interface, or null.
FuzzModule::FuzzModule(std::vector<PronAnswer> answers, int32_t open_result, const char *rules)
    : lexicon_(std::move(answers), static_cast<uint16_t>(open_result)), open_result_(open_result) {
    host_.user_data = this;
    host_.LookupPron = [](void *user_data, uint16_t lexicon_id, const char16_t *word, char *buffer, int32_t arg5,
                          int32_t arg6, int32_t arg7) {
        auto *self = static_cast<FuzzModule *>(user_data);
        // ScriptedLexicon expects itself as user_data, so the module's pointer is exchanged for
        // lexicon_ here.
        return ScriptedLexicon::LookupPron(&self->lexicon_, lexicon_id, word, buffer, arg5, arg6, arg7);
    };
    host_.OpenLexicon = &FuzzModule::OpenLexicon;
    lang_ = LangCreate(&host_, nullptr, rules);
}

FuzzModule::~FuzzModule() {
    if (lang_ != nullptr) lang_->Destroy(lang_);
}

LangInterface *FuzzModule::iface() const {
    if (lang_ == nullptr || lang_->interface_count < 1) return nullptr;
    return lang_->interfaces[0];
}

int32_t FuzzModule::OpenLexicon(void *user_data, int32_t, int32_t) {
    return static_cast<FuzzModule *>(user_data)->open_result_;
}

}  // namespace nlpda_fuzz

// SPDX-License-Identifier: Apache-2.0
// One module made for one fuzz input: LangCreate with a host whose lexicon
// follows a script, its first interface, and Destroy at the end of scope.
#pragma once

#include <cstdint>
#include <vector>

#include "lang/nlp_da.h"
#include "scripted_lexicon.h"

namespace nlpda_fuzz {

class FuzzModule {
  public:
    // open_result is what OpenLexicon answers: a lexicon id, or negative
    // for a lexicon that does not open (the module then has no interface).
    explicit FuzzModule(std::vector<PronAnswer> answers = {}, int32_t open_result = 0, const char *rules = nullptr);
    ~FuzzModule();
    FuzzModule(const FuzzModule &) = delete;
    FuzzModule &operator=(const FuzzModule &) = delete;

    Lang *lang() const { return lang_; }
    // Null when the module could not be made or handed out no interface.
    LangInterface *iface() const;
    const ScriptedLexicon &lexicon() const { return lexicon_; }

  private:
    static int32_t OpenLexicon(void *user_data, int32_t arg2, int32_t arg3);

    ScriptedLexicon lexicon_;
    int32_t open_result_;
    HostContext host_{};
    Lang *lang_ = nullptr;
};

}  // namespace nlpda_fuzz

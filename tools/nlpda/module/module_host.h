// SPDX-License-Identifier: GPL-3.0-or-later
// The reference host's hold on the module: one LangCreate with a HostContext
// of its own, a LookupPron that answers from a pronunciation source, and
// Destroy when the host goes away. One ModuleHost per thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/last_lookup.h"
#include "nlp_da.h"

namespace nlpda_tool {

// Where LookupPron's answers come from. Find returns the pronunciation of a
// word (UTF-16, the word's "name") in the module's phone alphabet, or null
// when it has none. The pointer stays valid until the next Find.
class PronSource {
  public:
    virtual ~PronSource() = default;
    virtual const std::string *Find(std::u16string_view word) = 0;
    // The same answer for a padded word; a source that can use the padding
    // (a lexicon reads it a group of units at a time) answers this itself.
    virtual const std::string *FindPadded(PaddedWord word) { return Find(word.view()); }
};

class ModuleHost {
  public:
    // Creates the module. source is borrowed and may be null (no word known);
    // rules (may be null) is the replacer rule-set text. Null with *error set
    // when the module cannot be made or hands out no interface.
    static std::unique_ptr<ModuleHost> Create(PronSource *source, const char *rules, std::string *error);
    ~ModuleHost();
    ModuleHost(const ModuleHost &) = delete;
    ModuleHost &operator=(const ModuleHost &) = delete;

    Lang *lang() const { return lang_; }
    LangInterface *iface() const { return lang_->interfaces[0]; }
    HConverter converter() const { return lang_->converter; }
    HReplacer replacer() const { return lang_->replacer; }

    void set_source(PronSource *source) {
        source_ = source;
        last_.Forget();
    }
    // The word of every first LookupPron call since the last ClearLookups, in call order.
    const std::vector<std::u16string> &lookups() const { return lookups_; }
    void ClearLookups() { lookups_.clear(); }
    void set_record_lookups(bool on) { record_lookups_ = on; }

  private:
    ModuleHost() = default;
    static int32_t OpenLexicon(void *user_data, int32_t, int32_t);
    static int32_t LookupPron(void *user_data, uint16_t, const char16_t *word, char *buffer, int32_t, int32_t, int32_t);
    // The source's answer, or none without a source.
    const std::string *Ask(std::u16string_view word);
    // The first call: the length of the word's answer, kept for the second.
    [[gnu::noinline]] int32_t AnnounceLength(const char16_t *word) noexcept;
    void RecordLookup(std::u16string_view word);
    // The second call for a word the first did not keep an answer for at its address.
    [[gnu::noinline]] int32_t WritePronunciation(const char16_t *word, char *buffer, int32_t announced) noexcept;
    static int32_t WriteAnswer(const std::string *pron, char *buffer, int32_t announced);

    HostContext context_{};
    Lang *lang_ = nullptr;
    PronSource *source_ = nullptr;
    std::vector<std::u16string> lookups_;
    bool record_lookups_ = false;
    // The length the last first LookupPron call announced, which bounds what the
    // second call may write; -1 when no second call is due.
    int32_t announced_length_ = -1;
    // The word and answer of the last first call: the second call is for the
    // same word, and the answer stays valid while no other Find is made.
    LastLookup last_;
};

}  // namespace nlpda_tool

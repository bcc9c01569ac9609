// SPDX-License-Identifier: Apache-2.0
// LangCreate: the module's factory. It makes the Lang with its dictionary,
// converter and optional replacer, then one interface, and opens the host's
// lexicon for it.
#include <nuv_utils.h>

#include "lang/charsets.h"
#include "lang/nlp_da.h"
#include "lang/open_lexicon.h"
#include "lang/teardown.h"

namespace nlpda {

namespace {

template <typename T>
T *AllocateZeroed() {
    return static_cast<T *>(nuv_safe_calloc(sizeof(T)));
}

// No rules, no replacer. The rule set is loaded whole, its bytes before the
// terminator; what the replacer makes of it is its own matter.
HReplacer MakeReplacer(const char *rules) {
    if (rules == nullptr) return nullptr;
    HReplacer replacer = HReplacer_create();
    if (replacer != nullptr) static_cast<void>(HReplacer_addRuleSet(replacer, rules, nuv_strlen(rules)));
    return replacer;
}

// A Lang with its three handles and an empty interface table.
Lang *MakeLang(void *dict_param, const char *rules) {
    Lang *lang = AllocateZeroed<Lang>();
    if (lang == nullptr) return nullptr;
    lang->Destroy = Destroy;
    lang->lang_code = kLangCode;
    lang->dictionary = NLPDIC_Create(dict_param);
    lang->converter = DA_createConverter(kNarrowLangTag);
    lang->replacer = MakeReplacer(rules);
    lang->interface_count = 0;
    return lang;
}

// The host's answer, or failure when it offers no way to open a lexicon.
int32_t OpenHostLexicon(HostContext *host) {
    if (host->OpenLexicon == nullptr) return -1;
    return host->OpenLexicon(host->user_data, kDanishLexicon.language_number, kDanishLexicon.lexicon_number);
}

void FillEntryPoints(LangInterface *iface) {
    iface->Release = Release;
    iface->GetLegalLen = DA_GetLegalLen;
    iface->GetToken = DA_GetToken;
    iface->Token2Word = DA_Token2Word;
    iface->Word2Phrase = DA_Word2Phrase;
    iface->Word2Phone = DA_Word2Phone;
}

void FillCharacterSets(LangInterface *iface) {
    iface->punct_chars = kPunctChars;
    iface->open_punct_chars = kOpenPunctChars;
    iface->long_break_chars = kLongBreakChars;
    iface->digit_chars = kDigitChars;
    iface->space_chars = kSpaceChars;
    iface->currency_chars = kCurrencyChars;
}

void CopyHandles(LangInterface *iface, const Lang *lang) {
    iface->dictionary = lang->dictionary;
    iface->replacer = lang->replacer;
    iface->converter = lang->converter;
}

// One interface for the host, or null when it cannot be made or the host's
// lexicon does not open; the host is asked only once the record exists.
LangInterface *MakeInterface(HostContext *host, const Lang *lang) {
    LangInterface *iface = AllocateZeroed<LangInterface>();
    if (iface == nullptr) return nullptr;
    iface->host = host;
    iface->lexicon_id = OpenHostLexicon(host);
    if (iface->lexicon_id < 0) {
        Release(iface);
        return nullptr;
    }
    CopyHandles(iface, lang);
    FillEntryPoints(iface);
    iface->lang_tag = kLangTag;
    FillCharacterSets(iface);
    return iface;
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT Lang *LangCreate(HostContext *host, void *dict_param, const char *rules) {
    if (host == nullptr) return nullptr;
    Lang *lang = nlpda::MakeLang(dict_param, rules);
    if (lang == nullptr) return nullptr;
    LangInterface *iface = nlpda::MakeInterface(host, lang);
    if (iface != nullptr) lang->interfaces[lang->interface_count++] = iface;
    return lang;
}

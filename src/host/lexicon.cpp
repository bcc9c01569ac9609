#include "host/lexicon.h"

namespace nlpda {

namespace {

// The last three LookupPron arguments belong to the host; these are the
// values the module always passes.
constexpr int32_t kLookupArg5 = 0;
constexpr int32_t kLookupArg6 = 1;
constexpr int32_t kLookupArg7 = 0;

// The host takes the lexicon id in 16 bits.
uint16_t HostLexiconId(const LangInterface *iface) {
    return static_cast<uint16_t>(static_cast<uint32_t>(iface->lexicon_id) & 0xFFFFu);
}

bool HasLookup(const LangInterface *iface) {
    return iface != nullptr && iface->host != nullptr && iface->host->LookupPron != nullptr;
}

int32_t LookupPron(const LangInterface *iface, const char16_t *word, char *buffer) {
    const HostContext *host = iface->host;
    return host->LookupPron(host->user_data, HostLexiconId(iface), word, buffer, kLookupArg5,
                            kLookupArg6, kLookupArg7);
}

}  // namespace

int32_t PronunciationLength(const LangInterface *iface, const char16_t *word) {
    if (!HasLookup(iface)) return 0;
    return LookupPron(iface, word, nullptr);
}

void FetchPronunciation(const LangInterface *iface, const char16_t *word, char *buffer) {
    if (!HasLookup(iface)) return;
    LookupPron(iface, word, buffer);
}

}  // namespace nlpda

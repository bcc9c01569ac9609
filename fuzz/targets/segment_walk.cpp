// SPDX-License-Identifier: Apache-2.0
// DA_GetLegalLen and DA_GetToken over an arbitrary wide text, walked the way
// a host walks it: take a chunk (or pass over an unclaimed stretch), cut the
// chunk into tokens, go on with the rest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_module.h"
#include "wide_text.h"

namespace {

constexpr size_t kMaxTextUnits = 1 << 14;

size_t UnitsBeforeTerminator(const char16_t *text) {
    size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// Cuts [chunk, chunk + length) into tokens; every token lies inside the text
// and none is empty.
void WalkTokens(LangInterface *iface, const char16_t *chunk, size_t length, size_t rest) {
    size_t pos = 0;
    while (pos < length) {
        TokenType type = -1;
        const int32_t n = DA_GetToken(iface, chunk + pos, &type);
        NLPDA_FUZZ_CHECK(type >= TOKEN_OTHER && type <= TOKEN_LETTERS);
        NLPDA_FUZZ_CHECK(n > 0 && static_cast<size_t>(n) <= rest - pos);
        pos += static_cast<size_t>(n);
    }
}

void WalkText(LangInterface *iface, const char16_t *text) {
    const size_t length = UnitsBeforeTerminator(text);
    size_t pos = 0;
    while (pos < length) {
        const size_t rest = length - pos;
        const int32_t chunk = DA_GetLegalLen(iface, text + pos);
        NLPDA_FUZZ_CHECK(chunk != 0 && chunk != INT32_MIN);
        const auto size = static_cast<size_t>(chunk > 0 ? chunk : -chunk);
        NLPDA_FUZZ_CHECK(size <= rest);
        if (chunk > 0) WalkTokens(iface, text + pos, size, rest);
        pos += size;
    }
    NLPDA_FUZZ_CHECK(DA_GetLegalLen(iface, text + length) == 0);
    TokenType type = -1;
    NLPDA_FUZZ_CHECK(DA_GetToken(iface, text + length, &type) == 0 && type == TOKEN_OTHER);
}

// The token walk on its own, from the first unit, as the alias pass uses it.
void WalkAllTokens(LangInterface *iface, const char16_t *text) {
    const size_t length = UnitsBeforeTerminator(text);
    WalkTokens(iface, text, length, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    const std::u16string text = nlpda_fuzz::WideText(input, kMaxTextUnits);
    nlpda_fuzz::FuzzModule module;
    LangInterface *iface = module.iface();
    NLPDA_FUZZ_CHECK(iface != nullptr);
    WalkText(iface, text.c_str());
    WalkAllTokens(iface, text.c_str());
    // The slots are the exported functions; null arguments are refused quietly.
    NLPDA_FUZZ_CHECK(iface->GetLegalLen(iface, text.c_str()) == DA_GetLegalLen(iface, text.c_str()));
    NLPDA_FUZZ_CHECK(DA_GetLegalLen(nullptr, text.c_str()) == 0);
    NLPDA_FUZZ_CHECK(DA_GetLegalLen(iface, nullptr) == 0);
    TokenType type = TOKEN_OTHER;
    NLPDA_FUZZ_CHECK(DA_GetToken(iface, nullptr, &type) == 0);
    NLPDA_FUZZ_CHECK(DA_GetToken(iface, text.c_str(), nullptr) == 0);
    return 0;
}

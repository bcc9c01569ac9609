// SPDX-License-Identifier: Apache-2.0
// Pass 2: the letter runs of each substitution's "alias" become its words.
#include <stdint.h>

#include "host/module_language.h"
#include "host/tree.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

// The name buffer holds one run piece and its terminator.
inline constexpr size_t kAliasNameUnits = 1024;
inline constexpr size_t kAliasNameMax = kAliasNameUnits - 1;

using AliasNameBuffer = char16_t[kAliasNameUnits];

// How far the cursor moves for a tokenizer result n: |n|, one for 0, and never
// past the end of the alias.
size_t CursorStep(int32_t n, size_t remaining) {
    const int64_t wide = n;
    const uint64_t magnitude = wide > 0 ? static_cast<uint64_t>(wide) : wide < 0 ? static_cast<uint64_t>(-wide) : 1U;
    return magnitude < remaining ? static_cast<size_t>(magnitude) : remaining;
}

// One word per piece of at most kAliasNameMax units, so a run longer than the
// buffer becomes consecutive words and nothing of it is lost.
void MakeRunWords(Item sub, const char16_t *run, size_t length, AliasNameBuffer &buffer) {
    while (length > 0) {
        const size_t piece = length < kAliasNameMax ? length : kAliasNameMax;
        nuv_wcsncpy(buffer, run, piece);
        buffer[piece] = 0;
        MakeWord(sub, buffer);
        run += piece;
        length -= piece;
    }
}

void CutAlias(LangInterface *iface, Item sub, const char16_t *alias) {
    AliasNameBuffer buffer;
    const char16_t *cursor = alias;
    size_t remaining = nuv_wcslen(alias);
    while (remaining > 0) {
        TokenType type = TOKEN_OTHER;
        const int32_t n = iface->GetToken(iface, cursor, &type);
        const size_t step = CursorStep(n, remaining);
        if (type == TOKEN_LETTERS && n > 0) MakeRunWords(sub, cursor, step, buffer);
        cursor += step;
        remaining -= step;
    }
}

}  // namespace

void MakeAliasWords(LangInterface *iface, Item root, Item first_sub) {
    if (iface->GetToken == nullptr || first_sub == nullptr) return;
    const char16_t *sub_tag = SubTagName();
    const ModuleLanguage language(iface, root);
    for (Item sub = first_sub; sub != nullptr; sub = utt_walk_next_tag(sub, root, 1, sub_tag)) {
        if (!language.Holds(sub)) continue;
        const char16_t *alias = item_feat_wstring(sub, kAliasKey);
        if (alias != nullptr) CutAlias(iface, sub, alias);
    }
}

}  // namespace nlpda

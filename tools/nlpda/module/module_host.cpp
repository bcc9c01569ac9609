// SPDX-License-Identifier: GPL-3.0-or-later
#include "module/module_host.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace nlpda_tool {
namespace {

// The id our lexicon answers to; the module hands its low 16 bits back.
constexpr int32_t kLexiconId = 0;
// A pronunciation longer than this is announced (and written) cut to it, so
// that the module's length + 1 stays within int32_t.
constexpr std::size_t kMaxPronLength = static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) - 1;

}  // namespace

std::unique_ptr<ModuleHost> ModuleHost::Create(PronSource *source, const char *rules, std::string *error) {
    std::unique_ptr<ModuleHost> host(new ModuleHost());
    host->source_ = source;
    host->context_.user_data = host.get();
    host->context_.LookupPron = &ModuleHost::LookupPron;
    host->context_.OpenLexicon = &ModuleHost::OpenLexicon;
    host->lang_ = LangCreate(&host->context_, nullptr, rules);
    if (host->lang_ == nullptr) {
        if (error != nullptr) *error = "the module could not be created";
        return nullptr;
    }
    if (host->lang_->interface_count < 1 || host->lang_->interfaces[0] == nullptr) {
        if (error != nullptr) *error = "the module handed out no interface";
        return nullptr;  // the destructor still ends the Lang
    }
    return host;
}

ModuleHost::~ModuleHost() {
    if (lang_ != nullptr && lang_->Destroy != nullptr) lang_->Destroy(lang_);
}

int32_t ModuleHost::OpenLexicon(void *, int32_t, int32_t) { return kLexiconId; }

const std::string *ModuleHost::Ask(std::u16string_view word) {
    return source_ != nullptr ? source_->Find(word) : nullptr;
}

// Out of line: only tests record the words, and the copy would weigh on
// every first call.
[[gnu::noinline]] void ModuleHost::RecordLookup(std::u16string_view word) { lookups_.emplace_back(word); }

namespace {

// Pronunciations are mostly short: one of up to kShortCopy bytes is copied
// by loads and stores that overlap in its middle, with no call out (a copy
// of unknown length would cost a call to memcpy and a frame around it).
// length > 0.
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::size_t kHalfWordBytes = sizeof(std::uint32_t);
constexpr std::size_t kShortCopy = 2 * kWordBytes;

template <typename Piece>
void CopyOverlappingPair(char *to, const char *from, std::size_t length) {
    Piece head;
    Piece tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + length - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + length - sizeof tail, &tail, sizeof tail);
}

// A long answer with its terminator. Out of line: its memcpy call would
// give the short answers' copy a frame to save registers in.
[[gnu::noinline]] int32_t WriteLongAnswer(char *to, const char *from, std::size_t length) {
    std::memcpy(to, from, length);
    to[length] = '\0';
    return static_cast<int32_t>(length);
}

// length <= kShortCopy.
void CopyShortPronunciation(char *to, const char *from, std::size_t length) {
    if (length >= kWordBytes) {
        CopyOverlappingPair<std::uint64_t>(to, from, length);
    } else if (length >= kHalfWordBytes) {
        CopyOverlappingPair<std::uint32_t>(to, from, length);
    } else {
        // 1 to 3 bytes: the first, the middle and the last cover them.
        to[0] = from[0];
        to[length / 2] = from[length / 2];
        to[length - 1] = from[length - 1];
    }
}

}  // namespace

// Writes the answer, cut to what was announced, and its terminator.
int32_t ModuleHost::WriteAnswer(const std::string *pron, char *buffer, int32_t announced) {
    const std::size_t length = pron != nullptr ? std::min(pron->size(), static_cast<std::size_t>(announced)) : 0;
    if (length > kShortCopy) return WriteLongAnswer(buffer, pron->data(), length);
    if (length > 0) CopyShortPronunciation(buffer, pron->data(), length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
}

// The halves of the protocol that may throw are out of line, each behind
// its own catch: the second call for the word of the first, which is nearly
// every second call, then runs in LookupPron itself without a frame.
int32_t ModuleHost::AnnounceLength(const char16_t *word) noexcept {
    try {
        const std::u16string_view name = last_.Take(word);
        if (record_lookups_) RecordLookup(name);
        const std::string *pron = source_ != nullptr ? source_->FindPadded(last_.padded()) : nullptr;
        last_.Answer(pron);
        if (pron == nullptr || pron->empty()) return 0;
        announced_length_ = static_cast<int32_t>(std::min(pron->size(), kMaxPronLength));
        return announced_length_;
    } catch (...) {
        announced_length_ = -1;
        last_.Forget();
        return 0;
    }
}

int32_t ModuleHost::WritePronunciation(const char16_t *word, char *buffer, int32_t announced) noexcept {
    try {
        const std::string *pron = last_.Holds(word) ? last_.pron() : Ask(word);
        last_.Forget();
        return WriteAnswer(pron, buffer, announced);
    } catch (...) {
        last_.Forget();
        buffer[0] = '\0';
        return 0;
    }
}

// The module calls this twice per word: with a null buffer for the length
// (0 when the word is unknown), then with a buffer of at least that length + 1
// for the text. The second call writes no more than the first announced, so a
// source whose answer changes between the calls cannot overrun the buffer; a
// second call that no announcement precedes writes nothing. The second call
// for the word of the first takes the first's answer without asking the
// source again. Nothing thrown here may reach the module, which has no
// unwind tables.
int32_t ModuleHost::LookupPron(void *user_data, uint16_t, const char16_t *word, char *buffer, int32_t, int32_t,
                               int32_t) {
    auto *self = static_cast<ModuleHost *>(user_data);
    if (self == nullptr || word == nullptr) return 0;
    const int32_t announced = self->announced_length_;
    self->announced_length_ = -1;
    if (buffer == nullptr) return self->AnnounceLength(word);
    if (announced < 0) return 0;
    if (self->last_.HoldsAt(word)) {
        const std::string *pron = self->last_.pron();
        self->last_.Forget();
        return WriteAnswer(pron, buffer, announced);
    }
    return self->WritePronunciation(word, buffer, announced);
}

}  // namespace nlpda_tool

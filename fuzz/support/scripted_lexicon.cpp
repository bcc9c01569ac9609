// SPDX-License-Identifier: Apache-2.0
#include "scripted_lexicon.h"

#include <array>
#include <climits>
#include <cstring>

#include "fuzz_check.h"
#include "pron/phone_table.h"

namespace nlpda_fuzz {
namespace {

// Fields that name no symbol of the phone table.
constexpr const char *kNoSymbolFields[] = {"!!",
                                           "!x",
                                           "n!",
                                           "a:12",
                                           "1",
                                           "0",
                                           "zz",
                                           ":",
                                           "#",
                                           "\x80\xff",
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                           "sssssssssssssssssssssssssssssss",
                                           "ssssssssssssssssssssssssssssss2"};
constexpr size_t kFieldCount = nlpda::kPhoneRowCount + sizeof(kNoSymbolFields) / sizeof(kNoSymbolFields[0]);

// Every symbol of the phone table in table order (the stød symbol last),
// then the fields that name none.
constexpr std::array<const char *, kFieldCount> kFields = [] {
    std::array<const char *, kFieldCount> fields{};
    size_t at = 0;
    for (size_t row = 0; row < nlpda::kPhoneRowCount; ++row) fields[at++] = nlpda::PhoneTable[row].symbol;
    for (const char *field : kNoSymbolFields) fields[at++] = field;
    return fields;
}();
constexpr char kSeparators[] = "-| \t\r\n";
// Leaves out the terminating zero byte, so one of six separators is picked and never a zero.
constexpr size_t kSeparatorCount = sizeof(kSeparators) - 1;
constexpr char kToneDigits[] = "0123456789";

// Lengths at the edges of the buffer protocol. Nothing between 1 MiB and
// INT32_MAX is announced: the module would have to allocate it, and
// libFuzzer reports an allocation that large as running out of memory.
constexpr int32_t kEdgeLengths[] = {0, -1, INT32_MIN, INT32_MAX, 1, 1022, 1023, 1024, 1025, 2047, 2048, 1 << 20};
constexpr size_t kEdgeLengthCount = sizeof(kEdgeLengths) / sizeof(kEdgeLengths[0]);
// Used as a mask in AnnouncedLength: its twenty low bits give random lengths from 0 to 1048575.
constexpr uint32_t kMaxRandomLength = (1u << 20) - 1;

constexpr size_t kMaxRawBytes = 8192;
constexpr size_t kMaxFields = 2048;
constexpr size_t kMaxRepeats = 1500;

void AppendFields(FuzzInput &input, size_t count, std::string &out) {
    // Stops when the input runs out; past the end every byte reads as 0 and the rest would be the
    // first field over and over.
    for (size_t i = 0; i < count && !input.empty(); ++i) {
        const uint8_t choice = input.Byte();
        out += kFields[choice % kFieldCount];
        // The byte that chose the field also decides on a digit: values from 128 up add one.
        if (choice & 0x80) out += kToneDigits[input.Below(10)];
        // One to three separators follow each field, the last included, so copies of a repeated
        // pattern do not run together where they join.
        size_t separators = 1 + input.Below(3);
        while (separators-- > 0) out += kSeparators[input.Below(kSeparatorCount)];
    }
}

}  // namespace

std::string PronText(FuzzInput &input) {
    std::string out;
    switch (input.Below(3)) {
        case 0: {
            size_t length = input.Unit() % (kMaxRawBytes + 1);
            for (size_t i = 0; i < length && !input.empty(); ++i) out += static_cast<char>(input.Byte());
            break;
        }
        case 1:
            AppendFields(input, input.Unit() % (kMaxFields + 1), out);
            break;
        default: {
            std::string pattern;
            AppendFields(input, 1 + input.Below(6), pattern);
            // Two bytes of input ask for up to 1500 copies, so a small input can still give a very
            // long text; 0 copies gives an empty one.
            const size_t repeats = input.Unit() % (kMaxRepeats + 1);
            for (size_t i = 0; i < repeats; ++i) out += pattern;
            break;
        }
    }
    return out;
}

int32_t AnnouncedLength(FuzzInput &input, const std::string &text) {
    const auto size = static_cast<int32_t>(text.size());
    switch (input.Below(5)) {
        case 0:
            return size;
        case 1:
            // For a text of 9 bytes this announces 4, and the next case 10 to 73.
            return size / 2;
        case 2:
            return size + static_cast<int32_t>(input.Below(64)) + 1;
        case 3:
            return kEdgeLengths[input.Below(kEdgeLengthCount)];
        default:
            return static_cast<int32_t>(input.Word() & kMaxRandomLength);
    }
}

std::vector<PronAnswer> PronAnswers(FuzzInput &input, size_t max) {
    // Below takes a bound of at most 256, so max may be at most 255.
    std::vector<PronAnswer> answers(input.Below(max + 1));
    for (PronAnswer &answer : answers) {
        // The text is read first because the announced length is worked out from it. Changing the
        // order of these reads would give saved inputs another meaning.
        answer.text = PronText(input);
        answer.announced = AnnouncedLength(input, answer.text);
        answer.terminated = !input.OneIn(4);
    }
    return answers;
}

int32_t ScriptedLexicon::LookupPron(void *user_data, uint16_t lexicon_id, const char16_t *word, char *buffer,
                                    int32_t arg5, int32_t arg6, int32_t arg7) {
    auto *self = static_cast<ScriptedLexicon *>(user_data);
    NLPDA_FUZZ_CHECK(self != nullptr);
    NLPDA_FUZZ_CHECK(lexicon_id == self->lexicon_id_);
    NLPDA_FUZZ_CHECK(arg5 == 0 && arg6 == 1 && arg7 == 0);
    NLPDA_FUZZ_CHECK(word != nullptr && word[0] != 0);
    if (buffer == nullptr) return self->Announce(word);
    self->Write(word, buffer);
    return 0;
}

int32_t ScriptedLexicon::Announce(const char16_t *word) {
    ++first_calls_;
    // A new first call drops a second one still due, so a module may leave out the second call
    // without failing a check.
    pending_ = nullptr;
    if (answers_.empty()) return 0;
    // Answers go round in turn: with two of them, three first calls get the first, the second and
    // the first again.
    const PronAnswer &answer = answers_[next_++ % answers_.size()];
    // A length of 0 or less leaves pending_ null, so asking for the text after it fails the check
    // in Write.
    if (answer.announced > 0) {
        pending_ = &answer;
        // Copies the characters, so the second call is compared by content and may pass the word
        // at another address.
        pending_word_ = word;
    }
    return answer.announced;
}

void ScriptedLexicon::Write(const char16_t *word, char *buffer) {
    // The text is asked for only after a length above 0, and for the same word.
    NLPDA_FUZZ_CHECK(pending_ != nullptr);
    NLPDA_FUZZ_CHECK(pending_word_ == word);
    const PronAnswer &answer = *pending_;
    // Cleared so that a second write for the same announcement fails the check above.
    pending_ = nullptr;
    // With 5 announced there is room for 6 bytes: a text of 9 is cut to 6 with no terminator,
    // while a text of 4 can get its zero at index 4. The cast comes before the addition, so
    // INT32_MAX does not overflow.
    const size_t room = static_cast<size_t>(answer.announced) + 1;
    const size_t written = answer.text.size() < room ? answer.text.size() : room;
    std::memcpy(buffer, answer.text.data(), written);
    if (answer.terminated && written < room) buffer[written] = '\0';
}

}  // namespace nlpda_fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 <-> UTF-16 for the host's text boundaries: the module takes wide text
// as UTF-16 code units, the command line and JSON speak UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_tool {

// The replacement character written in place of what cannot be encoded.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// One step of the strict decoder: a code point and the bytes it took, or,
// for an ill-formed sequence, the length of its maximal ill-formed subpart
// (at least 1).
struct Utf8Step {
    char32_t code_point;
    std::size_t length;
    bool valid;
};

// The step at bytes[pos] (pos < bytes.size()), as DecodeUtf8 and RepairUtf8 take it.
Utf8Step DecodeAt(std::string_view bytes, std::size_t pos);

// The two-byte sequences (æ, ø, å and the rest of Latin-1, most IPA letters)
// are the only non-ASCII ones most Danish text and most phone names hold:
// the unit of the one at bytes[pos] (pos < bytes.size()), a lead C2-DF and a
// continuation byte; 0 for anything else, which DecodeAt is left to read.
// Inline: the decoder and the column count read through it byte by byte.
inline char16_t TwoByteUnitAt(std::string_view bytes, std::size_t pos) {
    constexpr unsigned char kFirstTwoByteLead = 0xC2;
    constexpr unsigned char kFirstThreeByteLead = 0xE0;
    constexpr unsigned char kFirstContinuation = 0x80;
    constexpr unsigned char kLastContinuation = 0xBF;
    constexpr unsigned kTwoBytePayload = 0x1F;
    constexpr unsigned kContinuationPayload = 0x3F;
    constexpr int kContinuationBits = 6;
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < kFirstTwoByteLead || lead >= kFirstThreeByteLead || bytes.size() - pos < 2) return 0;
    const auto next = static_cast<unsigned char>(bytes[pos + 1]);
    if (next < kFirstContinuation || next > kLastContinuation) return 0;
    return static_cast<char16_t>(((lead & kTwoBytePayload) << kContinuationBits) | (next & kContinuationPayload));
}

// Decodes strict UTF-8 into UTF-16 code units, code points above U+FFFF as
// surrogate pairs. Overlong forms, encoded surrogates (U+D800-U+DFFF), code
// points above U+10FFFF, stray continuation bytes and truncated sequences are
// refused: the result is false, *out holds the units decoded before the fault
// and *bad_offset (may be null) the byte offset where the ill-formed sequence
// starts. An embedded zero byte decodes as U+0000.
bool DecodeUtf8(std::string_view bytes, std::u16string *out, std::size_t *bad_offset);

// Encodes UTF-16 code units as UTF-8. A surrogate pair becomes its code point;
// a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view units);

// The same as EncodeUtf8 for a zero-terminated text; null gives "".
std::string EncodeUtf8(const char16_t *units);

// Appends EncodeUtf8(units) to *out.
void AppendUtf8(const char16_t *units, std::string *out);

// Appends the UTF-8 of several texts to a string, each as AppendUtf8 would,
// gathering the bytes on the stack and appending them in one go when the
// room is full and on Flush: a syllable's phone names, a few units each, then
// cost one append to the string, not one apiece. The caller ends with Flush;
// the destructor appends nothing, since an append may throw std::bad_alloc,
// which must reach the caller rather than end the program from a destructor.
class Utf8Appender {
  public:
    explicit Utf8Appender(std::string *out) : out_(out) {}
    Utf8Appender(const Utf8Appender &) = delete;
    Utf8Appender &operator=(const Utf8Appender &) = delete;

    // A zero-terminated text; null gives nothing.
    void Append(const char16_t *units);
    void Append(std::u16string_view units);
    void Flush();

  private:
    static constexpr std::size_t kRoom = 64;
    static constexpr std::size_t kMaxBytesPerCodePoint = 4;

    template <typename AtEnd, typename Next>
    void PutUnits(const char16_t *at, AtEnd at_end, Next next);

    std::string *out_;
    std::array<char, kRoom> bytes_;
    std::size_t used_ = 0;
};

// The bytes as valid UTF-8: every well-formed sequence is kept, and every
// maximal ill-formed subsequence becomes one U+FFFD.
std::string RepairUtf8(std::string_view bytes);

// Told of each maximal ill-formed subsequence RepairUtf8Stretch meets: its
// offset in the bytes and its length. True: it becomes U+FFFD and the
// repair goes on; false: the repair stops before it.
using IllFormedHandler = bool (*)(void *context, std::size_t offset, std::size_t length);

// RepairUtf8 for one stretch of a stream, appended to *out: returns how many
// of the bytes were taken. Unless at_end (no bytes follow), a sequence cut
// short by the end of the stretch is left for the next one; a handler that
// answers false leaves the rest, from the ill-formed bytes on.
std::size_t RepairUtf8Stretch(std::string_view bytes, bool at_end, std::string *out, IllFormedHandler handler,
                              void *context);

}  // namespace nlpda_tool

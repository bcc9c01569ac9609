// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace nlpda_tool {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstNonBmp = 0x10000;
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kSurrogateEnd = 0xE000;  // one past the last low surrogate
constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

// What may follow a lead byte: the count of continuation bytes, the range of
// the first of them (narrowed where overlong forms, surrogates or code points
// past U+10FFFF would begin) and the bits the lead byte contributes.
struct LeadByte {
    int continuations;  // -1: no sequence starts with this byte
    unsigned char second_low;
    unsigned char second_high;
    unsigned char payload_mask;
};

constexpr LeadByte ClassifyLead(unsigned char lead) {
    if (lead < 0x80) return {0, 0, 0, 0x7F};
    if (lead < 0xC2) return {-1, 0, 0, 0};  // continuation byte or overlong two-byte lead
    if (lead < 0xE0) return {1, kContinuationLow, kContinuationHigh, 0x1F};
    if (lead == 0xE0) return {2, 0xA0, kContinuationHigh, 0x0F};
    if (lead == 0xED) return {2, kContinuationLow, 0x9F, 0x0F};
    if (lead < 0xF0) return {2, kContinuationLow, kContinuationHigh, 0x0F};
    if (lead == 0xF0) return {3, 0x90, kContinuationHigh, 0x07};
    if (lead < 0xF4) return {3, kContinuationLow, kContinuationHigh, 0x07};
    if (lead == 0xF4) return {3, kContinuationLow, 0x8F, 0x07};
    return {-1, 0, 0, 0};
}

}  // namespace

Utf8Step DecodeAt(std::string_view bytes, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    const LeadByte kind = ClassifyLead(lead);
    if (kind.continuations < 0) return {0, 1, false};
    char32_t code_point = lead & kind.payload_mask;
    for (int k = 1; k <= kind.continuations; ++k) {
        const std::size_t at = pos + static_cast<std::size_t>(k);
        if (at >= bytes.size()) return {0, static_cast<std::size_t>(k), false};
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const unsigned char low = k == 1 ? kind.second_low : kContinuationLow;
        const unsigned char high = k == 1 ? kind.second_high : kContinuationHigh;
        if (byte < low || byte > high) return {0, static_cast<std::size_t>(k), false};
        code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    return {code_point, static_cast<std::size_t>(kind.continuations) + 1, true};
}

namespace {

// Writes the code point's units at units[0] (and [1]); returns how many.
std::size_t PutUtf16(char32_t code_point, char16_t *units) {
    if (code_point < kFirstNonBmp) {
        units[0] = static_cast<char16_t>(code_point);
        return 1;
    }
    const char32_t offset = code_point - kFirstNonBmp;
    units[0] = static_cast<char16_t>(kHighSurrogateFirst + (offset >> 10));
    units[1] = static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FFu));
    return 2;
}

void AppendUtf8(char32_t code_point, std::string *out) {
    if (code_point > kMaxCodePoint) code_point = kReplacementChar;
    if (code_point < 0x80) {
        out->push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (code_point >> 6)));
        out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < kFirstNonBmp) {
        out->push_back(static_cast<char>(0xE0 | (code_point >> 12)));
        out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (code_point >> 18)));
        out->push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst; }
bool IsLowSurrogate(char16_t unit) { return unit >= kLowSurrogateFirst && unit < kSurrogateEnd; }

}  // namespace

namespace {

// ASCII bytes are taken a block at a time: the most of Danish text is ASCII,
// and one test for sixteen bytes and a widening the compiler does in a few
// vector steps cost less than a test and a store for each. A block that holds
// a non-ASCII byte still gives the ASCII run before it in one step.
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::size_t kBlockBytes = 2 * kWordBytes;
constexpr std::uint64_t kHighBitOfEveryByte = 0x8080808080808080ULL;
constexpr int kBitsPerByte = 8;

std::uint64_t WordAt(const char *bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWordBytes);
    return word;
}

// How many of the block's bytes before the first with its high bit set, as
// the high bits of its two words (in memory order) tell; kBlockBytes when none.
std::size_t AsciiPrefix(std::uint64_t first_high, std::uint64_t second_high) {
    if (first_high != 0) return static_cast<std::size_t>(std::countr_zero(first_high) / kBitsPerByte);
    if (second_high != 0) return kWordBytes + static_cast<std::size_t>(std::countr_zero(second_high) / kBitsPerByte);
    return kBlockBytes;
}

// N bytes become units, through copies of their own so that the compiler
// need not fear the two overlap and widens them in vector steps.
template <std::size_t N>
void Widen(const char *bytes, char16_t *units) {
    std::array<unsigned char, N> narrow;
    std::array<char16_t, N> wide;
    std::memcpy(narrow.data(), bytes, N);
    for (std::size_t i = 0; i < N; ++i) wide[i] = narrow[i];
    std::memcpy(units, wide.data(), sizeof wide);
}

// The length of the ASCII run at bytes, at most kBlockBytes, written as units
// at units. The units after the run are written too, with values of no
// meaning: the caller's room holds the whole block, and the units written
// next go over them.
std::size_t WidenAsciiRun(const char *bytes, char16_t *units) {
    const std::uint64_t first = WordAt(bytes);
    const std::uint64_t second = WordAt(bytes + kWordBytes);
    Widen<kBlockBytes>(bytes, units);
    if constexpr (std::endian::native == std::endian::little) {
        return AsciiPrefix(first & kHighBitOfEveryByte, second & kHighBitOfEveryByte);
    } else {
        std::size_t n = 0;
        while (n < kBlockBytes && static_cast<unsigned char>(bytes[n]) < kContinuationLow) ++n;
        return n;
    }
}

}  // namespace

// No sequence gives more UTF-16 units than it has bytes, so the units are
// written into room for as many as there are bytes, with no check per unit,
// and the room is cut to what was written. written never passes pos, so a
// block widened whole at written stays within the room.
bool DecodeUtf8(std::string_view bytes, std::u16string *out, std::size_t *bad_offset) {
    out->resize(bytes.size());
    char16_t *units = out->data();
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (bytes.size() - pos >= kBlockBytes) {
            const std::size_t run = WidenAsciiRun(bytes.data() + pos, units + written);
            pos += run;
            written += run;
            if (run != 0) continue;
        } else if (bytes.size() - pos >= kWordBytes && (WordAt(bytes.data() + pos) & kHighBitOfEveryByte) == 0) {
            // A short text or the end of a long one: eight ASCII bytes still go in one step.
            Widen<kWordBytes>(bytes.data() + pos, units + written);
            pos += kWordBytes;
            written += kWordBytes;
            continue;
        } else if (static_cast<unsigned char>(bytes[pos]) < kContinuationLow) {  // ASCII, the most of Danish text
            units[written++] = static_cast<char16_t>(bytes[pos++]);
            continue;
        }
        if (const char16_t unit = TwoByteUnitAt(bytes, pos); unit != 0) {
            units[written++] = unit;
            pos += 2;
            continue;
        }
        const Utf8Step step = DecodeAt(bytes, pos);
        if (!step.valid) {
            out->resize(written);
            if (bad_offset != nullptr) *bad_offset = pos;
            return false;
        }
        written += PutUtf16(step.code_point, units + written);
        pos += step.length;
    }
    out->resize(written);
    return true;
}

namespace {

// Writes the code point (at most U+10FFFF) as UTF-8 at bytes; returns how many bytes.
std::size_t PutUtf8(char32_t code_point, char *bytes) {
    if (code_point < 0x80) {
        bytes[0] = static_cast<char>(code_point);
        return 1;
    }
    if (code_point < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (code_point >> 6));
        bytes[1] = static_cast<char>(0x80 | (code_point & 0x3F));
        return 2;
    }
    if (code_point < kFirstNonBmp) {
        bytes[0] = static_cast<char>(0xE0 | (code_point >> 12));
        bytes[1] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (code_point & 0x3F));
        return 3;
    }
    bytes[0] = static_cast<char>(0xF0 | (code_point >> 18));
    bytes[1] = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (code_point & 0x3F));
    return 4;
}

// The code point a unit above ASCII starts, given the unit after it (zero
// when there is none): a surrogate pair gives its code point and sets *pair,
// a lone surrogate gives U+FFFD.
char32_t NonAsciiCodePoint(char16_t unit, char16_t next, bool *pair) {
    if (IsHighSurrogate(unit) && IsLowSurrogate(next)) {
        *pair = true;
        return kFirstNonBmp + ((static_cast<char32_t>(unit) - kHighSurrogateFirst) << 10) +
               (static_cast<char32_t>(next) - kLowSurrogateFirst);
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementChar : unit;
}

}  // namespace

void Utf8Appender::Flush() {
    if (used_ == 0) return;  // most features a word may have are absent: nothing to append
    const std::size_t used = used_;
    used_ = 0;  // a failed append leaves nothing to append again
    out_->append(bytes_.data(), used);
}

// Every word and phone name of the output passes here, most of them a few
// units long: ASCII is stored with no decoding, and the count of bytes is
// kept in a local, which the stores of bytes cannot alias, rather than
// read back from the member after each. next(at) is the unit after at, or
// zero at the end; at_end(at) tells the end.
template <typename AtEnd, typename Next>
void Utf8Appender::PutUnits(const char16_t *at, AtEnd at_end, Next next) {
    char *bytes = bytes_.data();
    std::size_t used = used_;
    for (; !at_end(at); ++at) {
        if (used > kRoom - kMaxBytesPerCodePoint) {
            used_ = used;
            Flush();
            used = 0;
        }
        const char16_t unit = *at;
        if (unit < 0x80) {  // ASCII, the most of Danish text
            bytes[used++] = static_cast<char>(unit);
            continue;
        }
        bool pair = false;
        used += PutUtf8(NonAsciiCodePoint(unit, next(at), &pair), bytes + used);
        if (pair) ++at;
    }
    used_ = used;
}

void Utf8Appender::Append(std::u16string_view units) {
    const char16_t *end = units.data() + units.size();
    PutUnits(
        units.data(), [end](const char16_t *at) { return at == end; },
        [end](const char16_t *at) { return at + 1 < end ? at[1] : u'\0'; });
}

// The unit after one that is no terminator is there to look at: it is the
// next unit or the terminator.
void Utf8Appender::Append(const char16_t *units) {
    if (units == nullptr) return;
    PutUnits(
        units, [](const char16_t *at) { return *at == u'\0'; }, [](const char16_t *at) { return at[1]; });
}

std::string EncodeUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    Utf8Appender appender(&out);
    appender.Append(units);
    appender.Flush();
    return out;
}

std::string EncodeUtf8(const char16_t *units) {
    if (units == nullptr) return {};
    return EncodeUtf8(std::u16string_view(units));
}

void AppendUtf8(const char16_t *units, std::string *out) {
    if (units == nullptr || *units == u'\0') return;
    Utf8Appender appender(out);
    appender.Append(units);
    appender.Flush();
}

std::size_t RepairUtf8Stretch(std::string_view bytes, bool at_end, std::string *out, IllFormedHandler handler,
                              void *context) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t run = pos;  // ASCII, the most of Danish text, is copied a run at a time
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < kContinuationLow) ++run;
        out->append(bytes.substr(pos, run - pos));
        pos = run;
        if (pos == bytes.size()) break;
        const Utf8Step step = DecodeAt(bytes, pos);
        if (step.valid) {
            out->append(bytes.substr(pos, step.length));
        } else {
            // Only running out of bytes ends a maximal subpart at the end of the stretch.
            if (!at_end && pos + step.length == bytes.size()) return pos;
            if (handler != nullptr && !handler(context, pos, step.length)) return pos;
            AppendUtf8(kReplacementChar, out);
        }
        pos += step.length;
    }
    return pos;
}

std::string RepairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    RepairUtf8Stretch(bytes, true, &out, nullptr, nullptr);
    return out;
}

}  // namespace nlpda_tool

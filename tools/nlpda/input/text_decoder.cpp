// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/text_decoder.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "input/input_error.h"
#include "run/internal_error.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kUtf8Folded = "UTF8";
constexpr std::size_t kScratchBytes = 4096;
// Room for a few characters in the encoding, for UnitBytes.
constexpr std::size_t kSpareRoom = 16;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
// What iconv_open gives for a pair it cannot convert.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
constexpr std::size_t kIconvFailed = static_cast<std::size_t>(-1);

class Utf8Decoder : public TextDecoder {
  public:
    std::size_t Decode(std::string_view bytes, bool at_end, std::string *out, IllFormedHandler handler,
                       void *context) override {
        return RepairUtf8Stretch(bytes, at_end, out, handler, context);
    }
};

// An iconv descriptor, closed with its owner.
class Converter {
  public:
    explicit Converter(iconv_t cd) : cd_(cd) {}
    ~Converter() {
        if (cd_ != kNoConverter) iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    iconv_t get() const { return cd_; }
    bool ok() const { return cd_ != kNoConverter; }

  private:
    iconv_t cd_;
};

// The bytes of the UTF-8 text in the encoding, from the encoding's first
// state; empty when it cannot be encoded.
std::string EncodeIn(const Converter &to, std::string_view utf8) {
    iconv(to.get(), nullptr, nullptr, nullptr, nullptr);
    std::array<char, kSpareRoom> room{};
    char *in = const_cast<char *>(utf8.data());
    std::size_t in_left = utf8.size();
    char *out = room.data();
    std::size_t out_left = room.size();
    if (iconv(to.get(), &in, &in_left, &out, &out_left) == kIconvFailed) return {};
    if (iconv(to.get(), nullptr, nullptr, &out, &out_left) == kIconvFailed) return {};
    return std::string(room.data(), room.size() - out_left);
}

// The bytes a character of the encoding takes at least, as the line feed
// shows: one line feed more costs one unit more (what the first costs more
// is a byte order mark or a shift). An ill-formed sequence is passed over a
// unit at a time, so that UTF-16 stays in step.
std::size_t UnitBytes(const std::string &name) {
    const Converter to(iconv_open(name.c_str(), kUtf8Name));
    if (!to.ok()) return 1;
    const std::size_t one = EncodeIn(to, "\n").size();
    const std::size_t two = EncodeIn(to, "\n\n").size();
    return two > one ? two - one : 1;
}

// The descriptor that reads name into UTF-8; an unknown name throws InputError.
iconv_t OpenFrom(const std::string &name) {
    if (name.empty()) throw InputError("--encoding needs a name (iconv -l lists them)");
    const iconv_t cd = iconv_open(kUtf8Name, name.c_str());
    if (cd == kNoConverter)
        throw InputError("--encoding \"" + name + "\" is not an encoding iconv knows (iconv -l lists them)");
    return cd;
}

class IconvDecoder : public TextDecoder {
  public:
    explicit IconvDecoder(const std::string &name) : from_(OpenFrom(name)), unit_(UnitBytes(name)) {}

    std::size_t Decode(std::string_view bytes, bool at_end, std::string *out, IllFormedHandler handler,
                       void *context) override {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const int failure = Convert(bytes, &pos, out);
            if (failure == 0 || failure == E2BIG) continue;
            if (failure == EINVAL && !at_end) return pos;  // a sequence the next stretch completes
            if (failure != EINVAL && failure != EILSEQ)
                throw InternalError(std::string("iconv failed: ") + std::strerror(failure));
            // EINVAL at the end: the rest is a sequence cut short.
            const std::size_t length = failure == EINVAL ? bytes.size() - pos : std::min(unit_, bytes.size() - pos);
            if (handler != nullptr && !handler(context, pos, length)) return pos;
            out->append(kReplacementUtf8);
            pos += length;
        }
        if (at_end) WriteFinalState(out);
        return pos;
    }

  private:
    // Converts from bytes[*pos] as far as the scratch room goes, appending
    // to *out and moving *pos past what was taken; 0 when all was, else
    // errno (E2BIG: the room was full).
    int Convert(std::string_view bytes, std::size_t *pos, std::string *out) {
        char *in = const_cast<char *>(bytes.data() + *pos);
        std::size_t in_left = bytes.size() - *pos;
        char *written = scratch_.data();
        std::size_t out_left = scratch_.size();
        const std::size_t result = iconv(from_.get(), &in, &in_left, &written, &out_left);
        const int failure = result == kIconvFailed ? errno : 0;
        out->append(scratch_.data(), scratch_.size() - out_left);
        *pos = bytes.size() - in_left;
        return failure;
    }

    void WriteFinalState(std::string *out) {
        char *written = scratch_.data();
        std::size_t out_left = scratch_.size();
        iconv(from_.get(), nullptr, nullptr, &written, &out_left);
        out->append(scratch_.data(), scratch_.size() - out_left);
    }

    Converter from_;
    std::size_t unit_;
    // What iconv writes, before it is appended: the output string is not
    // grown (and zero-filled) for every call.
    std::array<char, kScratchBytes> scratch_{};
};

}  // namespace

bool IsUtf8Name(std::string_view name) {
    std::string folded;
    for (const char c : name)
        if (c != '-' && c != '_') folded.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return folded == kUtf8Folded;
}

void RequireKnownEncoding(const std::string &name) {
    if (IsUtf8Name(name)) return;
    const Converter checked(OpenFrom(name));
}

std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string &name) {
    if (IsUtf8Name(name)) return std::make_unique<Utf8Decoder>();
    return std::make_unique<IconvDecoder>(name);
}

}  // namespace nlpda_tool

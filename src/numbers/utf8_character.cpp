#include "numbers/utf8_character.h"

namespace nlpda {

namespace {

constexpr bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a lead byte announces; 1 for ASCII and for bytes that cannot
// lead a sequence.
constexpr std::size_t AnnouncedLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::size_t Utf8CharacterLength(const char *text) {
    const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[0]));
    std::size_t length = 1;
    while (length < announced && IsContinuationByte(static_cast<unsigned char>(text[length])))
        ++length;
    return length;
}

}  // namespace nlpda

// SPDX-License-Identifier: GPL-3.0-or-later
// An SSML document read whole and checked before anything is made of it, so
// that malformed markup gives an error naming line and column and no output.
//
// Refused: invalid UTF-8, any DOCTYPE or ENTITY declaration (no DTD is ever
// read and no entity expanded but XML's own), markup that is not well-formed
// (a "&" that starts no reference included), a character XML 1.0 does not
// allow (NUL, other C0 controls, U+FFFE, U+FFFF), as text or as a reference
// (&#0;, &#xD800;, &#x110000;), a root other than <speak>, and these
// elements without what they need: <sub alias>, <phoneme ph> (alphabet, if
// given, "ipa"), <say-as interpret-as>, <lang xml:lang>, <mark name>,
// <break time> in s or ms when given; <sub>, <phoneme> and <say-as> hold
// text only. An attribute the reader puts on an item (alias, ph,
// interpret-as, xml:lang, time, name, and those of <prosody> and
// <emphasis>), and the text of <sub>, <phoneme> or <say-as>, is at most
// kMaxUtteranceBytes. Other elements are read through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace nlpda_tool {

// The most nested elements a document may have.
inline constexpr std::size_t kMaxSsmlDepth = 256;
// The largest SSML input read.
inline constexpr std::size_t kMaxSsmlBytes = std::size_t{64} << 20;
// The most markup ("<", each an element tag, comment, CDATA section or
// instruction) a document may hold: the parser takes some 100 bytes for
// each, beside the document's two copies (the input and the parser's).
inline constexpr std::size_t kMaxSsmlMarkup = std::size_t{1} << 20;

class SsmlDocument {
  public:
    // Parses and checks bytes; name is what errors call the input.
    static std::unique_ptr<SsmlDocument> Parse(std::string bytes, const std::string &name);

    pugi::xml_node speak() const { return document_.document_element(); }
    const std::string &bytes() const { return bytes_; }

    // The character offset of a byte offset of the document; costs the
    // distance from the offset asked for before.
    std::uint64_t CharacterAt(std::size_t byte) const;

    // The line and column (1-based, in characters) of a byte offset; costs
    // the distance from the offset asked for before, when that was not
    // further on, else the distance from the start.
    struct Position {
        std::uint64_t line = 1;
        std::uint64_t column = 1;
    };
    Position PositionAt(std::size_t byte) const;

    // Where an element starts: the "<" before its name.
    static std::size_t ElementOffset(pugi::xml_node element);

    const std::string &name() const { return name_; }

  private:
    SsmlDocument(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}
    [[noreturn]] void Fail(std::size_t byte, const std::string &message) const;
    void CheckText() const;
    void CheckMarkupCount() const;
    void CheckReferences() const;
    void CheckTopLevel() const;
    void CheckElements() const;
    void CheckElement(pugi::xml_node element) const;

    std::string bytes_;
    std::string name_;
    pugi::xml_document document_;
    mutable std::size_t cached_byte_ = 0;
    mutable std::uint64_t cached_character_ = 0;
    mutable std::size_t position_byte_ = 0;
    mutable Position position_;
};

// True when the text, after a byte-order mark and white space, begins like
// SSML: "<speak" or an XML declaration "<?xml". *undecided is set when the
// text is too short to tell.
bool LooksLikeSsml(const std::string &text, bool *undecided);

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
// The SSML element and attribute names the front end reads.
#pragma once

#include <array>
#include <string_view>

namespace nlpda_tool::ssml {

inline constexpr char kSpeak[] = "speak";
inline constexpr char kParagraph[] = "p";
inline constexpr char kSentence[] = "s";
inline constexpr char kSub[] = "sub";
inline constexpr char kPhoneme[] = "phoneme";
inline constexpr char kBreak[] = "break";
inline constexpr char kSayAs[] = "say-as";
inline constexpr char kLang[] = "lang";
inline constexpr char kVoice[] = "voice";
inline constexpr char kMark[] = "mark";
inline constexpr char kProsody[] = "prosody";
inline constexpr char kEmphasis[] = "emphasis";

inline constexpr char kLangAttribute[] = "xml:lang";
inline constexpr char kAlias[] = "alias";
inline constexpr char kPh[] = "ph";
inline constexpr char kAlphabet[] = "alphabet";
inline constexpr char kIpaAlphabet[] = "ipa";
inline constexpr char kTime[] = "time";
inline constexpr char kInterpretAs[] = "interpret-as";
inline constexpr char kFormat[] = "format";
inline constexpr char kName[] = "name";
inline constexpr char kRate[] = "rate";
inline constexpr char kPitch[] = "pitch";
inline constexpr char kVolume[] = "volume";
inline constexpr char kLevel[] = "level";
// What <emphasis> without a level means.
inline constexpr char kDefaultEmphasis[] = "moderate";
// <speak>'s own attributes, which say what the document is and ask for nothing.
inline constexpr char kVersion[] = "version";
inline constexpr char kSchemaLocation[] = "xsi:schemaLocation";
// Namespace declarations ("xmlns", "xmlns:…") ask for nothing either.
inline constexpr std::string_view kNamespacePrefix = "xmlns";

// Every element the reader acts on and the attributes it reads of it.
// xml:lang on any element is read too, by the <p> and <s> it holds.
struct ElementRead {
    std::string_view element;
    std::array<std::string_view, 3> attributes;  // "" past the last
};
inline constexpr std::array<ElementRead, 12> kElementsRead = {{
    {kSpeak, {kLangAttribute, kVersion, kSchemaLocation}},
    {kParagraph, {kLangAttribute}},
    {kSentence, {kLangAttribute}},
    {kSub, {kAlias}},
    {kPhoneme, {kPh, kAlphabet}},
    {kBreak, {kTime}},
    {kSayAs, {kInterpretAs, kFormat}},
    {kLang, {kLangAttribute}},
    {kVoice, {kLangAttribute}},
    {kMark, {kName}},
    {kProsody, {kRate, kPitch, kVolume}},
    {kEmphasis, {kLevel}},
}};

}  // namespace nlpda_tool::ssml

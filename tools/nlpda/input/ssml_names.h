// The SSML element and attribute names the front end reads.
#pragma once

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

inline constexpr char kLangAttribute[] = "xml:lang";
inline constexpr char kAlias[] = "alias";
inline constexpr char kPh[] = "ph";
inline constexpr char kAlphabet[] = "alphabet";
inline constexpr char kIpaAlphabet[] = "ipa";
inline constexpr char kTime[] = "time";
inline constexpr char kInterpretAs[] = "interpret-as";
inline constexpr char kFormat[] = "format";

}  // namespace nlpda_tool::ssml

// SPDX-License-Identifier: Apache-2.0
// tree_features.h - the utterance tree the module reads and writes: the
// feature keys, the token "type" values a host sets, and the language tag
// the module answers to. A host builds its tree with these names; the
// module's steps use the same ones. Constant data only; C++17 and later
// (the records and entry points of lang.h and nlp_da.h are C11 as well).
//
//   key         on                                   written by
//   "tag"       every item                           host; module (word, syllable, phone)
//   "xml:lang"  any item, inherited by its daughters host
//   "type"      token: kTextType, kDigitType, kPuncType host
//   "text"      first daughter of a token or phoneme host
//   "alias"     substitution item                    host
//   "ph"        phoneme item                         host
//   "time"      break item; the word before it       host; Word2Phrase
//   "name"      word (its text); phone (IPA name)    Token2Word; Word2Phone
//   "flag"      "?" token and the words before it    Token2Word ("question")
//   "delay"     word ("break", "long", "short")      Word2Phrase
//   "break"     word ("1")                           Word2Phrase
//   "tone"      syllable ("0", "1", "2")             Word2Phone
//
// Keys are narrow (ASCII); values are wide (UTF-16), zero-terminated.
#ifndef NLPDA_TREE_FEATURES_H
#define NLPDA_TREE_FEATURES_H

namespace nlpda {

inline constexpr char kTagKey[] = "tag";
inline constexpr char kLangKey[] = "xml:lang";
inline constexpr char kTypeKey[] = "type";
inline constexpr char kTextKey[] = "text";
inline constexpr char kAliasKey[] = "alias";
inline constexpr char kPhKey[] = "ph";
inline constexpr char kTimeKey[] = "time";
inline constexpr char kNameKey[] = "name";
inline constexpr char kFlagKey[] = "flag";
inline constexpr char kDelayKey[] = "delay";
inline constexpr char kBreakKey[] = "break";
inline constexpr char kToneKey[] = "tone";

// Token "type" values the steps act on: a letter run (one word), a digit run
// (one word per digit), a punctuation mark or currency sign (no word). A
// token of another type makes no word.
inline constexpr char16_t kTextType[] = u"text";
inline constexpr char16_t kDigitType[] = u"digit";
inline constexpr char16_t kPuncType[] = u"punc";

// The module's language: an item is Danish when its own or inherited
// "xml:lang" equals kLangTag exactly (the interface's lang_tag points here).
// The narrow form is the tag of the module's number converter.
inline constexpr char16_t kLangTag[] = u"da-DK";
inline constexpr char kNarrowLangTag[] = "da-DK";

}  // namespace nlpda

#endif  // NLPDA_TREE_FEATURES_H

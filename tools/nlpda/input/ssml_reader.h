// SPDX-License-Identifier: GPL-3.0-or-later
// A checked SSML document to utterance trees. <p> and <s> each make an
// utterance of their own; text outside them makes one per stretch between
// them. An utterance holds at most kMaxUtteranceBytes of text and markup, as
// one of plain text does: past that it is cut, at the last white space where
// there is one, and the next goes on where it ended (a markup item counts
// its text and attribute and kMarkupItemBytes). The rules make at most
// kMaxRuledUnits of an utterance's text.
//
// Under the root, whose "xml:lang" is the language of the enclosing
// <speak>, <p> or <s> (da-DK when none names one):
//   text                 tokens, as for plain text (rules applied); text
//                        right after a word or after markup that reads as
//                        words goes on with its chunk («<sub>…</sub>?»)
//   <sub alias>          a "sub" item with "alias"; its first daughter
//                        carries the written text
//   <phoneme ph>         a "phoneme" item with "ph"; its first daughter
//                        carries the written text
//   <break time>         a "break" item, with "time" when given
//   <say-as interpret-as> a "say-as" item holding "text" tokens of the
//                        words the module's converter reads ("cardinal",
//                        "ordinal", "digits", "characters") or, in Danish
//                        text, the normaliser reads ("date", "time",
//                        "telephone", "currency", "measure", "fraction",
//                        "address"); text neither can read is tokenized as
//                        written (normalised), with a note
//   <lang>, <voice> with xml:lang   an item of that tag and language,
//                        holding what the element holds
//   <mark name>          a "mark" item with "name", where it stands (no
//                        step of the module reads it)
//   <prosody rate pitch volume>, <emphasis level>   features of the tokens
//                        (and sub and phoneme items) they hold: "prosody-
//                        rate", "prosody-pitch", "prosody-volume" and
//                        "emphasis" ("moderate" when no level is given),
//                        as written; an inner element's win
// Every item made for markup carries the source span of its text. A
// language tag that IsDanishTag takes for Danish ("da", "DA-dk",
// "da-DK-x-…") goes on the root or item as kDanishTag, which the module
// compares exactly, with the tag as written beside it under
// kWrittenLangKey when the two differ. Danish text (IsDanishTag) is
// normalised when a normaliser is given, each piece of a text cut by the
// size on its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/ssml_document.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "normalise/normaliser.h"

namespace nlpda_tool {

// What an item made for markup counts towards an utterance's size besides
// its text and attribute: the bytes of the shortest element, <break/>.
inline constexpr std::size_t kMarkupItemBytes = 8;

class SsmlReader {
  public:
    // replacer, converter and normaliser may be null (no normalisation).
    SsmlReader(const SsmlDocument &document, const TokenTreeBuilder &builder, HReplacer replacer, HConverter converter,
               normalise::Normaliser *normaliser = nullptr)
        : document_(document), builder_(builder), replacer_(replacer), converter_(converter), normaliser_(normaliser) {}

    // Hands every utterance that holds anything to emit, in document order.
    void Read(const std::function<void(Utterance &&)> &emit);

  private:
    // An element whose item has to stand above the content it holds, in
    // whichever utterance that content lands.
    struct Container {
        std::string tag;
        std::string language;
        Item item = nullptr;  // in the current utterance, once made
    };

    // A text node's value as it is read a piece at a time: where the next
    // piece starts in the value and in the source.
    struct TextCursor {
        std::string_view value;
        std::size_t at = 0;
        std::size_t raw = 0;
        bool escaped = false;  // character data, whose references stand for all of their source
        bool located = false;  // the node's place in the source is known
    };

    void ReadChildren(pugi::xml_node element);
    void ReadNode(pugi::xml_node node);
    void ReadUtteranceElement(pugi::xml_node element);
    void ReadContainer(pugi::xml_node element, const char *tag);
    void ReadText(pugi::xml_node node);
    std::u16string ReadMarkupItem(pugi::xml_node element, const char16_t *tag, const char *attribute, const char *key);
    void ReadSub(pugi::xml_node element);
    void ReadPhoneme(pugi::xml_node element);
    void ReadBreak(pugi::xml_node element);
    void ReadSayAs(pugi::xml_node element);
    bool ReadSayAsByNormaliser(pugi::xml_node element, Item say_as, const SpannedText &content);
    void ReadSayAsAsText(Item say_as, const SpannedText &content, normalise::Normaliser *normaliser);
    normalise::Normaliser *NormaliserFor(pugi::xml_node node) const;
    void ReadMark(pugi::xml_node element);
    // <prosody> and <emphasis>: what they hold, with their features.
    void ReadSpoken(pugi::xml_node element);
    // Gives the features of the <prosody> and <emphasis> around to the
    // daughters of parent after last_before (null: all of them), or to item.
    void MarkSpokenAfter(Item parent, Item last_before) const;
    void MarkSpoken(Item item) const;

    Item Parent();
    void Flush();
    // Starts a new utterance first when the current one has something and
    // bytes more would take it past its size.
    void MakeRoom(std::size_t bytes);
    void AddTextPiece(pugi::xml_node node, TextCursor *cursor, std::size_t bytes, bool ends_utterance);
    SpannedText RuledText(const SpannedText &text);
    TextCursor CursorAt(pugi::xml_node node) const;
    // The next bytes of the cursor's value (whole characters), each unit
    // with the span of the input characters it was read from.
    SpannedText TakeText(TextCursor *cursor, std::size_t bytes);
    SpannedText TextOf(pugi::xml_node node);
    SpannedText ContentOf(pugi::xml_node element);
    SourceSpan ElementSpan(pugi::xml_node element);
    void NoteText(const SpannedText &text);
    void NoteUnreadAlias(const std::u16string &alias);

    const SsmlDocument &document_;
    const TokenTreeBuilder &builder_;
    HReplacer replacer_;
    HConverter converter_;
    normalise::Normaliser *normaliser_;
    const std::function<void(Utterance &&)> *emit_ = nullptr;
    std::optional<Utterance> current_;
    std::string root_language_;
    std::vector<Container> containers_;
    // The features of the <prosody> and <emphasis> around the text being
    // read: key and value.
    std::vector<std::pair<const char *, std::string>> spoken_;
    std::size_t count_ = 0;
    std::uint64_t span_end_ = 0;
    std::size_t weight_ = 0;       // bytes of text and markup in the current utterance
    std::size_t ruled_units_ = 0;  // units the rules have made of its text
    // The utterance so far ends inside a chunk the module claimed, or in
    // markup that reads as words: text after it continues that chunk.
    bool in_chunk_ = false;
};

}  // namespace nlpda_tool

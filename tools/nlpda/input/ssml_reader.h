// A checked SSML document to utterance trees. <p> and <s> each make an
// utterance of their own; text outside them makes one per stretch between
// them. Under the root, whose "xml:lang" is the language of the enclosing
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
// Danish text (IsDanishTag) is normalised when a normaliser is given.
//   <lang>, <voice> with xml:lang   an item of that tag and language,
//                        holding what the element holds
// Every item made for markup carries the source span of its text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/ssml_document.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "normalise/normaliser.h"

namespace nlpda_tool {

class SsmlReader {
  public:
    // replacer, converter and normaliser may be null (no normalisation).
    SsmlReader(const SsmlDocument &document, const TokenTreeBuilder &builder, HReplacer replacer,
               HConverter converter, normalise::Normaliser *normaliser = nullptr)
        : document_(document),
          builder_(builder),
          replacer_(replacer),
          converter_(converter),
          normaliser_(normaliser) {}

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

    void ReadChildren(pugi::xml_node element);
    void ReadNode(pugi::xml_node node);
    void ReadUtteranceElement(pugi::xml_node element);
    void ReadContainer(pugi::xml_node element, const char *tag);
    void ReadText(pugi::xml_node node);
    std::u16string ReadMarkupItem(pugi::xml_node element, const char16_t *tag, const char *attribute,
                                  const char *key);
    void ReadSub(pugi::xml_node element);
    void ReadPhoneme(pugi::xml_node element);
    void ReadBreak(pugi::xml_node element);
    void ReadSayAs(pugi::xml_node element);
    bool ReadSayAsByNormaliser(pugi::xml_node element, Item say_as, const SpannedText &content);
    void ReadSayAsAsText(Item say_as, const SpannedText &content, normalise::Normaliser *normaliser);
    normalise::Normaliser *NormaliserFor(pugi::xml_node node) const;

    Item Parent();
    void Flush();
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
    std::size_t count_ = 0;
    std::uint64_t span_end_ = 0;
    // The utterance so far ends inside a chunk the module claimed, or in
    // markup that reads as words: text after it continues that chunk.
    bool in_chunk_ = false;
};

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/ssml_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "input/sentence_splitter.h"
#include "input/ssml_names.h"
#include "input/xml_reference.h"
#include "module/item_features.h"
#include "normalise/normalised_tokens.h"
#include "text/language_tag.h"
#include "text/text_rules.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr std::size_t kSurrogatePairBytes = 4;  // UTF-8 bytes of a code point above U+FFFF
constexpr std::size_t kConverterCapacity = 256;
constexpr char kWhiteSpace[] = " \t\r\n";
constexpr char16_t kWhiteSpace16[] = u" \t\r\n";
constexpr unsigned char kFirstContinuation = 0x80;
constexpr unsigned char kFirstLead = 0xC0;
// The say-as types the module's converter reads.
constexpr std::string_view kModuleSayAsTypes[] = {"cardinal", "ordinal", "digits", "characters"};

bool IsModuleSayAsType(std::string_view type) {
    for (const std::string_view known : kModuleSayAsTypes)
        if (type == known) return true;
    return false;
}

bool IsNamed(pugi::xml_node node, const char *name) { return std::strcmp(node.name(), name) == 0; }

// The attributes of <prosody> and <emphasis> that become features, and
// their keys.
struct SpokenAttribute {
    const char *element;
    const char *attribute;
    const char *key;
};
constexpr std::array<SpokenAttribute, 4> kSpokenAttributes = {{
    {ssml::kProsody, ssml::kRate, kProsodyRateKey},
    {ssml::kProsody, ssml::kPitch, kProsodyPitchKey},
    {ssml::kProsody, ssml::kVolume, kProsodyVolumeKey},
    {ssml::kEmphasis, ssml::kLevel, kEmphasisKey},
}};

// The value without the white space around it.
std::string_view Trimmed(std::string_view value) {
    const std::size_t first = value.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of(kWhiteSpace) + 1 - first);
}

// The xml:lang in effect at the node: its own or its nearest ancestor's.
std::string LanguageAt(pugi::xml_node node) {
    for (; node; node = node.parent())
        if (const pugi::xml_attribute lang = node.attribute(ssml::kLangAttribute)) return lang.value();
    return EncodeUtf8(kDefaultLanguage);
}

struct CStrFree {
    void operator()(CStr s) const { CStrDestroy(s); }
};

// Sets the item's "xml:lang": the module's own tag for one that is Danish,
// with the tag as written beside it when they differ.
void SetLanguage(Item item, std::string_view written) {
    if (!IsDanishTag(written)) return SetFeatureUtf8(item, kLangKey, written);
    SetTerminatedFeature(item, kLangKey, kDanishTag);
    if (written != EncodeUtf8(kDanishTag)) SetFeatureUtf8(item, kWrittenLangKey, written);
}

bool IsContinuation(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstContinuation && byte < kFirstLead;
}

// Where to cut text that does not fit in room bytes: after the last white
// space within them; 0 when there is none.
std::size_t CutAtWhiteSpace(std::string_view text, std::size_t room) {
    const std::size_t blank = text.substr(0, room).find_last_of(kWhiteSpace);
    return blank == std::string_view::npos ? 0 : blank + 1;
}

// The most whole characters that room bytes hold (at least one).
std::size_t CutAtCharacter(std::string_view text, std::size_t room) {
    std::size_t cut = std::min(room, text.size());
    while (cut > 0 && cut < text.size() && IsContinuation(text[cut])) --cut;
    if (cut > 0) return cut;
    cut = 1;
    while (cut < text.size() && IsContinuation(text[cut])) ++cut;
    return cut;
}

// Bytes a UTF-8 sequence takes, from its lead byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Whether nothing follows the node in its utterance: it is the last of its
// parent's, and so on up to the element that makes the utterance.
bool EndsUtterance(pugi::xml_node node) {
    for (; node; node = node.parent()) {
        if (node.next_sibling()) return false;
        const pugi::xml_node parent = node.parent();
        if (IsNamed(parent, ssml::kParagraph) || IsNamed(parent, ssml::kSentence) || IsNamed(parent, ssml::kSpeak))
            return true;
    }
    return true;
}

}  // namespace

void SsmlReader::Read(const std::function<void(Utterance &&)> &emit) {
    emit_ = &emit;
    const pugi::xml_node speak = document_.speak();
    root_language_ = LanguageAt(speak);
    ReadChildren(speak);
    Flush();
    emit_ = nullptr;
}

void SsmlReader::ReadChildren(pugi::xml_node element) {
    for (pugi::xml_node child : element.children()) ReadNode(child);
}

void SsmlReader::ReadNode(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return ReadText(node);
    if (node.type() != pugi::node_element) return;
    if (IsNamed(node, ssml::kParagraph) || IsNamed(node, ssml::kSentence)) return ReadUtteranceElement(node);
    if (IsNamed(node, ssml::kSub)) return ReadSub(node);
    if (IsNamed(node, ssml::kPhoneme)) return ReadPhoneme(node);
    if (IsNamed(node, ssml::kBreak)) return ReadBreak(node);
    if (IsNamed(node, ssml::kSayAs)) return ReadSayAs(node);
    if (IsNamed(node, ssml::kMark)) return ReadMark(node);
    if (IsNamed(node, ssml::kProsody) || IsNamed(node, ssml::kEmphasis)) return ReadSpoken(node);
    if (IsNamed(node, ssml::kLang)) return ReadContainer(node, kLangItemTag);
    if (IsNamed(node, ssml::kVoice) && node.attribute(ssml::kLangAttribute)) return ReadContainer(node, kVoiceItemTag);
    ReadChildren(node);  // an element the front end does not know: its content is read
}

// <p> and <s>: an utterance of their own in their own language, whatever
// <lang> holds them.
void SsmlReader::ReadUtteranceElement(pugi::xml_node element) {
    Flush();
    std::vector<Container> outer = std::move(containers_);
    containers_.clear();
    const std::string outer_language = std::move(root_language_);
    root_language_ = LanguageAt(element);
    ReadChildren(element);
    Flush();
    root_language_ = outer_language;
    containers_ = std::move(outer);
}

void SsmlReader::ReadContainer(pugi::xml_node element, const char *tag) {
    containers_.push_back({tag, element.attribute(ssml::kLangAttribute).value(), nullptr});
    ReadChildren(element);
    containers_.pop_back();
}

Item SsmlReader::Parent() {
    if (!current_) {
        current_.emplace();
        current_->root = NewUtteranceRoot(u"");
        SetLanguage(current_->root.get(), root_language_);
        current_->number = ++count_;
        in_chunk_ = false;
        weight_ = 0;
        ruled_units_ = 0;
    }
    Item parent = current_->root.get();
    for (Container &container : containers_) {
        if (container.item == nullptr) {
            container.item = AddDaughter(parent);
            SetFeatureUtf8(container.item, kTagKey, container.tag);
            SetLanguage(container.item, container.language);
        }
        parent = container.item;
    }
    return parent;
}

void SsmlReader::MakeRoom(std::size_t bytes) {
    if (current_ && weight_ > 0 && weight_ + bytes > kMaxUtteranceBytes) Flush();
}

void SsmlReader::Flush() {
    for (Container &container : containers_) container.item = nullptr;
    weight_ = 0;
    if (!current_) return;
    Utterance utterance = std::move(*current_);
    current_.reset();
    const std::size_t first = utterance.text.find_first_not_of(kWhiteSpace);
    utterance.text = first == std::string::npos
                         ? std::string()
                         : utterance.text.substr(first, utterance.text.find_last_not_of(kWhiteSpace) + 1 - first);
    if (item_daughter(utterance.root.get()) == nullptr && utterance.passed_over.empty()) {
        --count_;
        return;
    }
    (*emit_)(std::move(utterance));
}

SsmlReader::TextCursor SsmlReader::CursorAt(pugi::xml_node node) const {
    TextCursor cursor;
    cursor.value = node.value();
    const std::ptrdiff_t start = node.offset_debug();
    cursor.located = start >= 0;
    cursor.raw = cursor.located ? static_cast<std::size_t>(start) : 0;
    cursor.escaped = node.type() == pugi::node_pcdata;
    return cursor;
}

// A character or entity reference stands for all of its source.
SpannedText SsmlReader::TakeText(TextCursor *cursor, std::size_t bytes) {
    const std::string_view value = cursor->value.substr(cursor->at, bytes);
    cursor->at += value.size();
    std::u16string units;
    if (!DecodeUtf8(value, &units, nullptr)) {
        units.clear();
        DecodeUtf8(RepairUtf8(value), &units, nullptr);
        cursor->located = false;  // the bytes no longer follow the source's
    }
    if (!cursor->located) return MakeUniformText(std::move(units), {span_end_, 0});
    const std::string_view source = document_.bytes();
    SpannedText text;
    text.spans.reserve(units.size());
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(value[at])), value.size() - at);
        const std::size_t reference = cursor->escaped ? ReferenceLength(source, cursor->raw) : 0;
        const std::size_t raw_length = reference > 0 ? reference : length;
        const std::uint64_t first = document_.CharacterAt(cursor->raw);
        const std::uint64_t last = document_.CharacterAt(cursor->raw + raw_length);
        text.spans.push_back({first, last - first});
        if (length == kSurrogatePairBytes) text.spans.push_back({first, last - first});
        at += length;
        cursor->raw += raw_length;
    }
    text.text = std::move(units);
    text.spans.resize(text.text.size(), SourceSpan{document_.CharacterAt(cursor->raw), 0});
    return text;
}

SpannedText SsmlReader::TextOf(pugi::xml_node node) {
    TextCursor cursor = CursorAt(node);
    return TakeText(&cursor, cursor.value.size());
}

SpannedText SsmlReader::ContentOf(pugi::xml_node element) {
    SpannedText content;
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) continue;
        SpannedText piece = TextOf(child);
        content.text += piece.text;
        content.spans.insert(content.spans.end(), piece.spans.begin(), piece.spans.end());
    }
    return content;
}

// The span of an element's text, or an empty span where the element starts.
SourceSpan SsmlReader::ElementSpan(pugi::xml_node element) {
    const SpannedText content = ContentOf(element);
    if (!content.text.empty()) return SpanOf(content, 0, content.text.size());
    return {document_.CharacterAt(SsmlDocument::ElementOffset(element)), 0};
}

// Adds the text to the utterance's own text, and what is not white space
// in it to the utterance's span.
void SsmlReader::NoteText(const SpannedText &text) {
    Utterance &utterance = *current_;
    const bool had_text = utterance.text.find_first_not_of(kWhiteSpace) != std::string::npos;
    utterance.text += EncodeUtf8(text.text);
    const std::size_t first = text.text.find_first_not_of(kWhiteSpace16);
    if (first == std::u16string::npos) return;
    const std::size_t last = text.text.find_last_not_of(kWhiteSpace16);
    const SourceSpan span = SpanOf(text, first, last + 1);
    if (!had_text) utterance.span = {span.offset, 0};
    const std::uint64_t end = std::max(span.offset + span.length, utterance.span.offset + utterance.span.length);
    utterance.span.length = end - utterance.span.offset;
    span_end_ = end;
}

// The normaliser for text at the node: none unless its language is Danish.
normalise::Normaliser *SsmlReader::NormaliserFor(pugi::xml_node node) const {
    if (normaliser_ == nullptr || !IsDanishTag(LanguageAt(node))) return nullptr;
    return normaliser_;
}

// A text longer than the room left is cut at white space, and the rest goes
// to the next utterance; a run without white space longer than a whole
// utterance is cut between characters.
void SsmlReader::ReadText(pugi::xml_node node) {
    TextCursor cursor = CursorAt(node);
    while (cursor.at < cursor.value.size()) {
        const std::string_view rest = cursor.value.substr(cursor.at);
        if (weight_ + rest.size() <= kMaxUtteranceBytes) {
            AddTextPiece(node, &cursor, rest.size(), EndsUtterance(node));
            return;
        }
        const std::size_t room = kMaxUtteranceBytes - weight_;
        std::size_t take = CutAtWhiteSpace(rest, room);
        if (take == 0 && weight_ > 0) {
            Flush();
            continue;
        }
        if (take == 0) take = CutAtCharacter(rest, room);
        AddTextPiece(node, &cursor, take, true);
        Flush();
    }
}

// ends_utterance: nothing follows the piece in its utterance (the last of a
// text that ends it, or a piece cut off by the size).
void SsmlReader::AddTextPiece(pugi::xml_node node, TextCursor *cursor, std::size_t bytes, bool ends_utterance) {
    Item parent = Parent();
    const SpannedText text = TakeText(cursor, bytes);
    weight_ += bytes;
    NoteText(text);
    Item last_before = item_last_daughter(parent);
    SpannedText ruled = RuledText(text);
    in_chunk_ = normalise::AddNormalisedTokens(builder_, NormaliserFor(node), parent, ruled, &*current_, in_chunk_,
                                               ends_utterance);
    MarkSpokenAfter(parent, last_before);
}

// Every text of the utterance counts towards what the rules may make of it,
// whether they were applied to it or not.
SpannedText SsmlReader::RuledText(const SpannedText &text) {
    if (replacer_ == nullptr) return text;
    const std::size_t room = kMaxRuledUnits - std::min(ruled_units_, kMaxRuledUnits);
    SpannedText ruled = ApplyRulesWithin(replacer_, text, room, &current_->notes);
    ruled_units_ += ruled.text.size();
    return ruled;
}

// A substitution or phoneme item: its tag, the attribute the module reads
// under key, its span, and a first daughter carrying the written text.
// Returns the attribute's value.
std::u16string SsmlReader::ReadMarkupItem(pugi::xml_node element, const char16_t *tag, const char *attribute,
                                          const char *key) {
    const SpannedText written = ContentOf(element);
    const std::string_view attribute_value = element.attribute(attribute).value();
    const std::size_t weight = EncodeUtf8(written.text).size() + attribute_value.size() + kMarkupItemBytes;
    MakeRoom(weight);
    Item parent = Parent();
    weight_ += weight;
    NoteText(written);
    std::u16string value;
    DecodeUtf8(attribute_value, &value, nullptr);
    Item item = AddDaughter(parent);
    SetFeature(item, kTagKey, tag);
    SetFeature(item, key, value);
    builder_.MarkSpan(item, ElementSpan(element));
    MarkSpoken(item);
    SetFeature(AddDaughter(item), kTextKey, written.text);
    in_chunk_ = true;
    return value;
}

void SsmlReader::ReadSub(pugi::xml_node element) {
    NoteUnreadAlias(ReadMarkupItem(element, SubTagName(), ssml::kAlias, kAliasKey));
}

// The module reads only the letter runs of an alias; say what else it held.
void SsmlReader::NoteUnreadAlias(const std::u16string &alias) {
    if (alias.empty()) {
        current_->notes.push_back("empty alias: the <sub> makes no word");
        return;
    }
    LangInterface *iface = builder_.iface();
    std::string unread;
    for (std::size_t at = 0; at < alias.size();) {
        TokenType type = TOKEN_OTHER;
        const std::int32_t length = iface->GetToken(iface, alias.c_str() + at, &type);
        const std::size_t step = length > 0 ? std::min(static_cast<std::size_t>(length), alias.size() - at) : 1;
        if (type == TOKEN_DIGITS || type == TOKEN_OTHER) {
            if (!unread.empty()) unread += ", ";
            unread += "«" + EncodeUtf8(std::u16string_view(alias).substr(at, step)) + "»";
        }
        at += step;
    }
    if (!unread.empty())
        current_->notes.push_back("alias «" + EncodeUtf8(alias) + "»: " + unread +
                                  " not read (only the letters of an alias become words)");
}

void SsmlReader::ReadPhoneme(pugi::xml_node element) { ReadMarkupItem(element, PhonemeTagName(), ssml::kPh, kPhKey); }

void SsmlReader::ReadBreak(pugi::xml_node element) {
    const std::size_t weight = std::strlen(element.attribute(ssml::kTime).value()) + kMarkupItemBytes;
    MakeRoom(weight);
    Item parent = Parent();
    weight_ += weight;
    Item item = AddDaughter(parent);
    SetFeature(item, kTagKey, BreakTagName());
    if (const pugi::xml_attribute time = element.attribute(ssml::kTime)) {
        std::string value = time.value();
        value.erase(0, value.find_first_not_of(kWhiteSpace));
        value.erase(value.find_last_not_of(kWhiteSpace) + 1);
        SetFeatureUtf8(item, kTimeKey, value);
    }
    builder_.MarkSpan(item, ElementSpan(element));
}

void SsmlReader::ReadSayAs(pugi::xml_node element) {
    const SpannedText content = ContentOf(element);
    const std::string type = element.attribute(ssml::kInterpretAs).value();
    const std::string written = EncodeUtf8(content.text);
    const std::size_t weight = written.size() + type.size() + kMarkupItemBytes;
    MakeRoom(weight);
    Item parent = Parent();
    weight_ += weight;
    NoteText(content);
    Item say_as = AddDaughter(parent);
    SetFeatureUtf8(say_as, kTagKey, kSayAsItemTag);
    SetFeatureUtf8(say_as, kInterpretAsKey, type);
    const SourceSpan span = ElementSpan(element);
    builder_.MarkSpan(say_as, span);
    normalise::Normaliser *normaliser = NormaliserFor(element);
    if (normaliser != nullptr && !IsModuleSayAsType(type)) {
        if (ReadSayAsByNormaliser(element, say_as, content)) return;
        if (normalise::Normaliser::ReadsSayAsType(type))
            current_->notes.push_back("say-as \"" + type + "\" could not read «" + written + "»: read as plain text");
        else
            current_->notes.push_back("say-as \"" + type + "\" is no type the front end reads: «" + written +
                                      "» read as plain text");
        ReadSayAsAsText(say_as, content, normaliser);
        return;
    }
    std::unique_ptr<std::remove_pointer_t<CStr>, CStrFree> out(CStrCreate(kConverterCapacity));
    if (!out) throw std::bad_alloc();
    const int result = converter_ != nullptr && !written.empty()
                           ? HConverter_sayAs(converter_, type.c_str(), written.c_str(), nullptr, nullptr, out.get())
                           : NUV_ERR_FAIL;
    std::u16string words;
    if (result == NUV_OK) DecodeUtf8(CStrStr(out.get()), &words, nullptr);
    if (result == NUV_OK && words.find_first_not_of(u" ") != std::u16string::npos) {
        builder_.AddText(say_as, MakeUniformText(std::move(words), span), &current_->passed_over, in_chunk_);
        MarkSpokenAfter(say_as, nullptr);
        in_chunk_ = true;
        return;
    }
    current_->notes.push_back("say-as \"" + type + "\" could not read «" + written + "»: read as written");
    ReadSayAsAsText(say_as, content, normaliser);
}

// A say-as of a type the normaliser reads ("date", "time" ...), in Danish.
bool SsmlReader::ReadSayAsByNormaliser(pugi::xml_node element, Item say_as, const SpannedText &content) {
    normalise::Normaliser *normaliser = NormaliserFor(element);
    normalise::NormalisedText &read = normaliser->scratch();
    if (!normaliser->ReadSayAs(element.attribute(ssml::kInterpretAs).value(), element.attribute(ssml::kFormat).value(),
                               content, &read))
        return false;
    normalise::AddReadTokens(builder_, say_as, read, &*current_, in_chunk_);
    MarkSpokenAfter(say_as, nullptr);
    in_chunk_ = true;
    return true;
}

// The content as plain text: the rules, then the normaliser (may be null).
void SsmlReader::ReadSayAsAsText(Item say_as, const SpannedText &content, normalise::Normaliser *normaliser) {
    SpannedText ruled = RuledText(content);
    in_chunk_ = normalise::AddNormalisedTokens(builder_, normaliser, say_as, ruled, &*current_, in_chunk_, false);
    MarkSpokenAfter(say_as, nullptr);
}

// A mark is an item of its own where it stands; it holds nothing, and what
// it holds anyway is read.
void SsmlReader::ReadMark(pugi::xml_node element) {
    const std::string_view name = Trimmed(element.attribute(ssml::kName).value());
    const std::size_t weight = name.size() + kMarkupItemBytes;
    MakeRoom(weight);
    Item parent = Parent();
    weight_ += weight;
    Item item = AddDaughter(parent);
    SetFeatureUtf8(item, kTagKey, kMarkItemTag);
    SetFeatureUtf8(item, kMarkNameKey, name);
    builder_.MarkSpan(item, ElementSpan(element));
    ReadChildren(element);
}

void SsmlReader::ReadSpoken(pugi::xml_node element) {
    std::vector<std::pair<const char *, std::string>> outer = spoken_;
    for (const SpokenAttribute &spoken : kSpokenAttributes) {
        if (!IsNamed(element, spoken.element)) continue;
        const pugi::xml_attribute attribute = element.attribute(spoken.attribute);
        const bool default_emphasis = !attribute && spoken.key == kEmphasisKey;
        if (!attribute && !default_emphasis) continue;
        std::string value(default_emphasis ? std::string_view(ssml::kDefaultEmphasis) : Trimmed(attribute.value()));
        const auto same_key = [&spoken](const auto &feature) { return feature.first == spoken.key; };
        if (const auto found = std::find_if(spoken_.begin(), spoken_.end(), same_key); found != spoken_.end())
            found->second = std::move(value);
        else
            spoken_.emplace_back(spoken.key, std::move(value));
    }
    ReadChildren(element);
    spoken_ = std::move(outer);
}

void SsmlReader::MarkSpoken(Item item) const {
    for (const auto &[key, value] : spoken_) SetFeatureUtf8(item, key, value);
}

void SsmlReader::MarkSpokenAfter(Item parent, Item last_before) const {
    if (spoken_.empty()) return;
    for (Item item = last_before != nullptr ? item_next(last_before) : item_daughter(parent); item != nullptr;
         item = item_next(item))
        MarkSpoken(item);
}

}  // namespace nlpda_tool

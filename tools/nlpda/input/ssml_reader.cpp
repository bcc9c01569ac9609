#include "input/ssml_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "module/item_features.h"
#include "input/ssml_names.h"
#include "text/text_rules.h"
#include "text/utf.h"
#include "input/xml_reference.h"

namespace nlpda_tool {
namespace {

constexpr std::size_t kSurrogatePairBytes = 4;  // UTF-8 bytes of a code point above U+FFFF
constexpr std::size_t kConverterCapacity = 256;
constexpr char kWhiteSpace[] = " \t\r\n";
constexpr char16_t kWhiteSpace16[] = u" \t\r\n";

bool IsNamed(pugi::xml_node node, const char *name) { return std::strcmp(node.name(), name) == 0; }

// The xml:lang in effect at the node: its own or its nearest ancestor's.
std::string LanguageAt(pugi::xml_node node) {
    for (; node; node = node.parent())
        if (const pugi::xml_attribute lang = node.attribute(ssml::kLangAttribute)) return lang.value();
    return EncodeUtf8(kDefaultLanguage);
}

struct CStrFree {
    void operator()(CStr s) const { CStrDestroy(s); }
};

// Bytes a UTF-8 sequence takes, from its lead byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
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
        std::u16string language;
        DecodeUtf8(root_language_, &language, nullptr);
        current_->root = NewUtteranceRoot(language);
        current_->number = ++count_;
        in_chunk_ = false;
    }
    Item parent = current_->root.get();
    for (Container &container : containers_) {
        if (container.item == nullptr) {
            container.item = AddDaughter(parent);
            SetFeatureUtf8(container.item, kTagKey, container.tag);
            SetFeatureUtf8(container.item, kLangKey, container.language);
        }
        parent = container.item;
    }
    return parent;
}

void SsmlReader::Flush() {
    for (Container &container : containers_) container.item = nullptr;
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

// The node's text, each unit with the span of the input characters it was
// read from: a character or entity reference stands for all of its source.
SpannedText SsmlReader::TextOf(pugi::xml_node node) {
    std::string value = node.value();
    std::u16string units;
    if (!DecodeUtf8(value, &units, nullptr)) {
        value = RepairUtf8(value);
        units.clear();
        DecodeUtf8(value, &units, nullptr);
    }
    const std::ptrdiff_t start = node.offset_debug();
    if (start < 0) return MakeUniformText(std::move(units), {span_end_, 0});
    const std::string_view source = document_.bytes();
    const bool escaped = node.type() == pugi::node_pcdata;
    std::size_t raw = static_cast<std::size_t>(start);
    SpannedText text;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(value[at])), value.size() - at);
        const std::size_t reference = escaped ? ReferenceLength(source, raw) : 0;
        const std::size_t raw_length = reference > 0 ? reference : length;
        const std::uint64_t first = document_.CharacterAt(raw);
        const std::uint64_t last = document_.CharacterAt(raw + raw_length);
        text.spans.push_back({first, last - first});
        if (length == kSurrogatePairBytes) text.spans.push_back({first, last - first});
        at += length;
        raw += raw_length;
    }
    text.text = std::move(units);
    text.spans.resize(text.text.size(), SourceSpan{document_.CharacterAt(raw), 0});
    return text;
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
    const std::ptrdiff_t name = element.offset_debug();
    return {document_.CharacterAt(name > 0 ? static_cast<std::size_t>(name - 1) : 0), 0};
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

void SsmlReader::ReadText(pugi::xml_node node) {
    Item parent = Parent();
    const SpannedText text = TextOf(node);
    NoteText(text);
    in_chunk_ = builder_.AddText(parent, ApplyRules(replacer_, text), &current_->passed_over, in_chunk_);
}

// A substitution or phoneme item: its tag, the attribute the module reads
// under key, its span, and a first daughter carrying the written text.
// Returns the attribute's value.
std::u16string SsmlReader::ReadMarkupItem(pugi::xml_node element, const char16_t *tag,
                                          const char *attribute, const char *key) {
    Item parent = Parent();
    const SpannedText written = ContentOf(element);
    NoteText(written);
    std::u16string value;
    DecodeUtf8(element.attribute(attribute).value(), &value, nullptr);
    Item item = AddDaughter(parent);
    SetFeature(item, kTagKey, tag);
    SetFeature(item, key, value);
    builder_.MarkSpan(item, ElementSpan(element));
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

void SsmlReader::ReadPhoneme(pugi::xml_node element) {
    ReadMarkupItem(element, PhonemeTagName(), ssml::kPh, kPhKey);
}

void SsmlReader::ReadBreak(pugi::xml_node element) {
    Item parent = Parent();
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
    Item parent = Parent();
    const SpannedText content = ContentOf(element);
    NoteText(content);
    const std::string type = element.attribute(ssml::kInterpretAs).value();
    Item say_as = AddDaughter(parent);
    SetFeatureUtf8(say_as, kTagKey, kSayAsItemTag);
    SetFeatureUtf8(say_as, kInterpretAsKey, type);
    const SourceSpan span = ElementSpan(element);
    builder_.MarkSpan(say_as, span);
    const std::string written = EncodeUtf8(content.text);
    std::unique_ptr<std::remove_pointer_t<CStr>, CStrFree> out(CStrCreate(kConverterCapacity));
    if (!out) throw std::bad_alloc();
    const int result = converter_ != nullptr && !written.empty()
                           ? HConverter_sayAs(converter_, type.c_str(), written.c_str(), nullptr, nullptr, out.get())
                           : NUV_ERR_FAIL;
    std::u16string words;
    if (result == NUV_OK) DecodeUtf8(CStrStr(out.get()), &words, nullptr);
    if (result == NUV_OK && words.find_first_not_of(u" ") != std::u16string::npos) {
        builder_.AddText(say_as, MakeUniformText(std::move(words), span), &current_->passed_over, in_chunk_);
        in_chunk_ = true;
        return;
    }
    current_->notes.push_back("say-as \"" + type + "\" could not read «" + written + "»: read as written");
    in_chunk_ = builder_.AddText(say_as, ApplyRules(replacer_, content), &current_->passed_over, in_chunk_);
}

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/ssml_document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "input/input_error.h"
#include "input/sentence_splitter.h"
#include "input/ssml_names.h"
#include "input/xml_reference.h"
#include "text/spanned_text.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Turns the bytes of an SSML input into a parsed tree, or throws an error that names a line and
// column. Parse runs the checks in a fixed order: those on the raw bytes come first, then pugixml
// builds the tree, then the checks that need elements run over it. A failed check ends in Fail,
// which turns a byte offset of the kept source into a position and throws. Offsets stay those of
// the input throughout, so the tree, the messages and the reader's spans agree. PositionAt and
// CharacterAt are const but move cached cursors, so calls on one document must not overlap between
// threads.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kSpeakStart = "<speak";
constexpr std::string_view kXmlDeclaration = "<?xml";
// Written in lower case because FindCaseless lowers only the text it searches, not the needle.
constexpr std::array<std::string_view, 2> kRefusedDeclarations = {"<!doctype", "<!entity"};
// No end-of-line normalisation, so that offsets stay those of the input;
// white space between elements is kept, as it separates their texts.
constexpr unsigned kParseFlags =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_ws_pcdata;
constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";
constexpr std::string_view kInstructionStart = "<?";
constexpr std::string_view kInstructionEnd = "?>";
constexpr unsigned char kFirstContinuation = 0x80;
// Of the bytes below this, XML allows tab, line feed and carriage return, so FindFaultyCharacter
// asks IsXmlCharacter about these alone and passes the rest of ASCII at once.
constexpr unsigned char kFirstPrintable = 0x20;
// The attributes whose values the reader puts on items: each, and the text
// of an element that holds only text, is at most an utterance long.
constexpr std::array<const char *, 10> kItemAttributes = {
    ssml::kAlias, ssml::kPh,   ssml::kInterpretAs, ssml::kLangAttribute, ssml::kTime,
    ssml::kName,  ssml::kRate, ssml::kPitch,       ssml::kVolume,        ssml::kLevel};

bool IsNamed(pugi::xml_node node, const char *name) { return std::strcmp(node.name(), name) == 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// SSML times: digits, optionally a fraction, then "s" or "ms".
bool IsTime(std::string_view value) {
    // White space around the value is accepted here, and SsmlReader::ReadBreak strips it again
    // before it stores the time.
    const std::size_t begin = value.find_first_not_of(kWhiteSpace);
    if (begin == std::string_view::npos) return false;
    value = value.substr(begin, value.find_last_not_of(kWhiteSpace) - begin + 1);
    std::size_t at = 0;
    while (at < value.size() && IsDigit(value[at])) ++at;
    // At least one digit must come first. For "1.5s" the digits end at 1, the fraction runs from 2
    // to 3 and the unit left is "s".
    if (at == 0) return false;
    if (at < value.size() && value[at] == '.') {
        const std::size_t fraction = ++at;
        while (at < value.size() && IsDigit(value[at])) ++at;
        // A point needs a digit after it, so "1.s" is refused.
        if (at == fraction) return false;
    }
    // The unit is all that remains, so "1 s" and "1sec" fail the comparison.
    const std::string_view unit = value.substr(at);
    return unit == "s" || unit == "ms";
}

std::size_t FindCaseless(std::string_view text, std::string_view lower_needle) {
    // The cast to unsigned char is needed because std::tolower is undefined for the negative
    // values a plain char may have.
    const auto found = std::search(text.begin(), text.end(), lower_needle.begin(), lower_needle.end(),
                                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// The bytes of the text an element holds, its character data and CDATA.
std::size_t TextBytes(pugi::xml_node element) {
    // Counts the parsed values, in which a reference is already replaced: "&amp;" counts as one
    // byte, not five. Only direct children are looked at, which is enough for text_only, as it has
    // refused child elements by then.
    std::size_t bytes = 0;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) bytes += std::strlen(child.value());
    return bytes;
}

// The offset of the first ill-formed UTF-8 sequence or character XML does
// not allow, or npos. ASCII is tested a byte at a time, the rest decoded in
// place: a document is checked with no decoded copy of it.
std::size_t FindFaultyCharacter(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < kFirstContinuation) {
            if (byte < kFirstPrintable && !IsXmlCharacter(byte)) return at;
            ++at;
            continue;
        }
        const Utf8Step step = DecodeAt(utf8, at);
        // Overlong or cut sequences and well-formed but forbidden characters give the same result
        // here; CheckText decodes again to tell them apart.
        if (!step.valid || !IsXmlCharacter(step.code_point)) return at;
        at += step.length;
    }
    return std::string_view::npos;
}

// "U+0001", as Unicode names a code point.
std::string CodePointName(char32_t c) {
    // The sizeof counts the terminating NUL, so the longest name, eight characters, just fits.
    std::array<char, sizeof "U+10FFFF"> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(c));
    return name.data();
}

// The position of the last byte of the first end after at, or the text's end.
std::size_t SkipPast(std::string_view text, std::size_t at, std::string_view end) {
    // Returns the last byte, not the one after it, because the loop in CheckReferences adds one
    // itself; CheckTopLevel adds the one by hand. For "<!--a-->" at 0 the end is found at 5 and
    // the result is 7. Without an end the result is the text's size, which stops both loops.
    const std::size_t found = text.find(end, at);
    return found == std::string_view::npos ? text.size() : found + end.size() - 1;
}

}  // namespace

bool LooksLikeSsml(const std::string &text, bool *undecided) {
    std::string_view rest(text);
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    const std::size_t begin = rest.find_first_not_of(kWhiteSpace);
    // Text that is empty or all white space leaves an empty view. Every string starts with the
    // empty one, so such text is undecided, as "<sp" is, while "<p>" is decided as not SSML.
    rest = begin == std::string_view::npos ? std::string_view() : rest.substr(begin);
    *undecided =
        rest.size() < kSpeakStart.size() && (kSpeakStart.starts_with(rest) || kXmlDeclaration.starts_with(rest));
    return rest.starts_with(kSpeakStart) || rest.starts_with(kXmlDeclaration);
}

std::unique_ptr<SsmlDocument> SsmlDocument::Parse(std::string bytes, const std::string &name) {
    // The constructor is private, so std::make_unique cannot reach it. The object exists before
    // the checks because Fail needs its bytes and name; when a check throws, the unique_ptr frees
    // it.
    std::unique_ptr<SsmlDocument> document(new SsmlDocument(std::move(bytes), name));
    document->CheckText();
    // Must come before load_buffer, which is where the memory for each piece of markup would be
    // taken.
    document->CheckMarkupCount();
    document->CheckReferences();
    // load_buffer parses a copy of its own, so bytes_ keeps the source unchanged for offsets,
    // messages and the reader.
    const std::string &text = document->bytes_;
    const pugi::xml_parse_result result =
        document->document_.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    // The offset is signed, so it is held at 0 or above before the cast; a negative one would
    // become a huge position.
    if (!result)
        document->Fail(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)),
                       std::string("malformed SSML: ") + result.description());
    document->CheckElements();
    return document;
}

std::size_t SsmlDocument::ElementOffset(pugi::xml_node element) {
    // For an element pugixml gives the offset of its name, and the "<" is the byte before:
    // "<speak>" at byte 0 has its name at 1 and yields 0. A result of -1, meaning unknown, also
    // yields 0.
    const std::ptrdiff_t name = element.offset_debug();
    return name > 0 ? static_cast<std::size_t>(name - 1) : 0;
}

void SsmlDocument::Fail(std::size_t byte, const std::string &message) const {
    // Lines and columns are worked out only here, so a document that passes pays nothing for them.
    const Position at = PositionAt(byte);
    throw InputError(name_, at.line, at.column, message);
}

SsmlDocument::Position SsmlDocument::PositionAt(std::size_t byte) const {
    byte = std::min(byte, bytes_.size());
    // Going back starts again from the top, since stepping back over a line feed would need the
    // length of the line before it to restore the column.
    if (byte < position_byte_) {
        position_byte_ = 0;
        position_ = Position();
    }
    for (; position_byte_ < byte; ++position_byte_) {
        const auto c = static_cast<unsigned char>(bytes_[position_byte_]);
        if (c == '\n') {
            ++position_.line;
            position_.column = 1;
        } else if (StartsCharacter(c)) {
            ++position_.column;
        }
    }
    return position_;
}

void SsmlDocument::CheckText() const {
    if (const std::size_t bad = FindFaultyCharacter(bytes_); bad != std::string_view::npos) {
        const Utf8Step step = DecodeAt(bytes_, bad);
        // Fail does not return, so the next line is reached only for a well-formed sequence that
        // XML forbids.
        if (!step.valid) Fail(bad, "invalid UTF-8 at byte offset " + std::to_string(bad));
        Fail(bad, "malformed SSML: character " + CodePointName(step.code_point) + " is not allowed in XML");
    }
    for (std::string_view declaration : kRefusedDeclarations) {
        // The whole source is searched, before any parsing, so these words are refused inside a
        // comment or CDATA section too.
        const std::size_t at = FindCaseless(bytes_, declaration);
        if (at != std::string_view::npos) Fail(at, "DOCTYPE and ENTITY declarations are not accepted in SSML input");
    }
}

void SsmlDocument::CheckMarkupCount() const {
    std::size_t count = 0;
    // Counts each "<" without parsing, so "<p>a</p>" counts as two, and one inside a comment
    // counts as well. Exactly kMaxSsmlMarkup of them still pass.
    for (std::size_t at = bytes_.find('<'); at != std::string::npos; at = bytes_.find('<', at + 1))
        if (++count > kMaxSsmlMarkup)
            Fail(at, "more than " + std::to_string(kMaxSsmlMarkup) + " elements and other markup");
}

// pugixml keeps a "&" that starts no reference as it stands; XML does not
// allow one outside comments, CDATA sections and processing instructions.
void SsmlDocument::CheckReferences() const {
    const std::string_view text(bytes_);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(kCommentStart)) {
            at = SkipPast(text, at, kCommentEnd);
        } else if (rest.starts_with(kCdataStart)) {
            // In a CDATA section "&" is plain text, so nothing in it is looked at; the reader
            // likewise resolves references only for character data.
            at = SkipPast(text, at, kCdataEnd);
        } else if (rest.starts_with(kInstructionStart)) {
            at = SkipPast(text, at, kInstructionEnd);
        } else if (text[at] == '&') {
            const std::size_t length = ReferenceLength(text, at);
            if (length == 0) Fail(at, "malformed SSML: \"&\" starts no character or entity reference (write &amp;)");
            if (!IsXmlCharacter(ReferencedCharacter(text, at)))
                Fail(at, "malformed SSML: the reference " + std::string(text.substr(at, length)) +
                             " names a character XML does not allow");
            // Stops on the closing ";" and lets the loop step past it: "&amp;" has length 5, so at
            // moves by 4 and then by 1.
            at += length - 1;
        }
    }
}

// pugixml takes a fragment as a document and drops text beside the root
// element; XML has one root, and only comments, processing instructions and
// white space beside it.
void SsmlDocument::CheckTopLevel() const {
    bool root_seen = false;
    for (pugi::xml_node node : document_.children()) {
        // White space kept by parse_ws_pcdata may stand beside the root as a node, so only
        // elements are counted.
        if (node.type() != pugi::node_element) continue;
        if (root_seen) Fail(ElementOffset(node), "malformed SSML: a second root element");
        root_seen = true;
    }
    if (!root_seen) return;  // the parser has said so
    const std::string_view text(bytes_);
    const std::size_t root_start = ElementOffset(speak());
    // A byte-order mark is neither white space nor markup, and would otherwise be reported as
    // stray text.
    std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (at < root_start) {
        const std::string_view rest = text.substr(at);
        if (kWhiteSpace.find(text[at]) != std::string_view::npos)
            ++at;
        else if (rest.starts_with(kCommentStart))
            at = SkipPast(text, at, kCommentEnd) + 1;
        else if (rest.starts_with(kInstructionStart))
            at = SkipPast(text, at, kInstructionEnd) + 1;
        else
            Fail(at, "malformed SSML: text outside <speak>");
    }
    // What follows the root is checked from the end backwards. Each turn strips white space, then
    // one comment or instruction, until the text ends in something else, which should be the
    // root's own closing ">".
    std::string_view before_end = text;
    for (;;) {
        const std::size_t last = before_end.find_last_not_of(kWhiteSpace);
        before_end = before_end.substr(0, last == std::string_view::npos ? 0 : last + 1);
        std::size_t open = std::string_view::npos;
        if (before_end.ends_with(kCommentEnd))
            open = before_end.rfind(kCommentStart);
        else if (before_end.ends_with(kInstructionEnd))
            open = before_end.rfind(kInstructionStart);
        // Nothing before the root's start may be stripped, and a turn that finds nothing to strip
        // ends the loop.
        if (open == std::string_view::npos || open < root_start) break;
        before_end = before_end.substr(0, open);
    }
    if (!before_end.ends_with('>')) {
        // The stray text is taken to begin after the last ">". In "<speak/> hi" that is byte 7,
        // the search starts at 8, skips the space and reports byte 9.
        const std::size_t last_tag_end = before_end.rfind('>');
        const std::size_t stray = last_tag_end == std::string_view::npos ? 0 : last_tag_end + 1;
        Fail(text.find_first_not_of(kWhiteSpace, stray), "malformed SSML: text outside <speak>");
    }
}

void SsmlDocument::CheckElements() const {
    // Comes first, so stray text or a second root is reported before a root of the wrong name.
    CheckTopLevel();
    const pugi::xml_node root = speak();
    if (!root || !IsNamed(root, ssml::kSpeak))
        Fail(root ? ElementOffset(root) : 0, "the SSML root element must be <speak>");
    // Depth-first without recursion: each entry is an element and its depth.
    std::vector<std::pair<pugi::xml_node, std::size_t>> pending = {{root, 1}};
    while (!pending.empty()) {
        // Copied, not bound by reference, because pop_back destroys the entry.
        const auto [element, depth] = pending.back();
        pending.pop_back();
        // The root has depth 1, so kMaxSsmlDepth levels pass and one more fails. SsmlReader
        // descends by recursion, and this limit bounds how deep it goes.
        if (depth > kMaxSsmlDepth)
            Fail(ElementOffset(element), "elements nested more than " + std::to_string(kMaxSsmlDepth) + " deep");
        CheckElement(element);
        // Children are pushed last to first, so the first is popped next and elements are checked
        // in document order.
        for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling())
            if (child.type() == pugi::node_element) pending.emplace_back(child, depth + 1);
    }
}

void SsmlDocument::CheckElement(pugi::xml_node element) const {
    const std::size_t at = ElementOffset(element);
    // Asks only that the attribute is there. An empty alias passes, and the reader leaves a note
    // about it.
    auto require = [&](const char *attribute) {
        if (!element.attribute(attribute)) Fail(at, std::string("<") + element.name() + "> needs " + attribute);
    };
    // Child elements are refused first, as the reader's ContentOf would skip their text.
    auto text_only = [&]() {
        for (pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element)
                Fail(ElementOffset(child), std::string("<") + element.name() + "> may hold only text");
        if (TextBytes(element) > kMaxUtteranceBytes)
            Fail(at, std::string("<") + element.name() + "> holds more than " + std::to_string(kMaxUtteranceBytes) +
                         " bytes of text");
    };
    // Refused on every element, since LanguageAt takes the nearest xml:lang for whatever lies
    // below it.
    if (const pugi::xml_attribute lang = element.attribute(ssml::kLangAttribute); lang && *lang.value() == '\0')
        Fail(at, "empty xml:lang");
    // Applies to any element, known or not. The reader can start a new utterance before an item
    // but does not split one item's attribute, so its length is bounded here.
    for (const char *name : kItemAttributes)
        if (const pugi::xml_attribute attribute = element.attribute(name);
            attribute && std::strlen(attribute.value()) > kMaxUtteranceBytes)
            Fail(at, std::string("<") + element.name() + "> " + name + " longer than " +
                         std::to_string(kMaxUtteranceBytes) + " bytes");
    if (IsNamed(element, ssml::kSpeak) && element != speak()) Fail(at, "<speak> inside <speak>");
    if (IsNamed(element, ssml::kSub)) {
        require(ssml::kAlias);
        text_only();
    } else if (IsNamed(element, ssml::kPhoneme)) {
        require(ssml::kPh);
        // The alphabet may be left out; when given it must match exactly, case included.
        const pugi::xml_attribute alphabet = element.attribute(ssml::kAlphabet);
        if (alphabet && std::strcmp(alphabet.value(), ssml::kIpaAlphabet) != 0)
            Fail(at, std::string("<phoneme> alphabet \"") + alphabet.value() + "\" is not \"ipa\"");
        text_only();
    } else if (IsNamed(element, ssml::kSayAs)) {
        require(ssml::kInterpretAs);
        text_only();
    } else if (IsNamed(element, ssml::kLang)) {
        require(ssml::kLangAttribute);
    } else if (IsNamed(element, ssml::kMark)) {
        require(ssml::kName);
    } else if (IsNamed(element, ssml::kBreak)) {
        // A <break> without a time is accepted, and the reader then sets no time on its item.
        const pugi::xml_attribute time = element.attribute(ssml::kTime);
        if (time && !IsTime(time.value()))
            Fail(at, std::string("<break> time \"") + time.value() + "\" is not a time such as 500ms or 1s");
    }
}

// Keeps cached_character_ equal to the number of characters that start before cached_byte_, and
// walks from there in either direction. The reader asks for neighbouring offsets in turn, so most
// steps are short.
std::uint64_t SsmlDocument::CharacterAt(std::size_t byte) const {
    byte = std::min(byte, bytes_.size());
    auto starts_character = [&](std::size_t at) { return StartsCharacter(static_cast<unsigned char>(bytes_[at])); };
    // Going back looks at the byte before the cursor, going forward at the byte under it. In "aé",
    // moving from 3 to 1 passes a continuation byte and then the lead byte, so the count falls
    // from 2 to 1.
    for (; cached_byte_ > byte; --cached_byte_)
        if (starts_character(cached_byte_ - 1)) --cached_character_;
    for (; cached_byte_ < byte; ++cached_byte_)
        if (starts_character(cached_byte_)) ++cached_character_;
    return cached_character_;
}

}  // namespace nlpda_tool

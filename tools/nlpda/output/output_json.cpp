// SPDX-License-Identifier: GPL-3.0-or-later
// --format json: one object per line,
//   {"schema": S, "utterance": N, "text": ..., "offset": ..., "length": ...,
//    "tree": {"features": ..., "daughters": [...]},
//    "passed_over": [{"offset": ..., "length": ..., "text": ...}],
//    "notes": [...]}
// Offsets and lengths count characters of the input. Every word node of the
// tree carries, between its "features" and "daughters", an "ipa" string: its
// pronunciation as --format ipa writes it, in the same style ("" for a word
// without syllables). With --lines, one object per input line:
//   {"line": N, "utterances": [OBJECT, ...]}
// holding the object above of each piece of the line (none for an empty one).
// The tree is written into the line as it is walked; the fields around it
// are JSON values of their own, each small. Every key is described in
// python/nlpda/utterance.schema.json.
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "module/item_features.h"
#include "output/ipa_style.h"
#include "output/output_format.h"
#include "output/tree_json.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

using ordered_json = nlohmann::ordered_json;

// The version of the objects' layout, raised when a key changes meaning or
// goes; a key added leaves it as it is.
constexpr int kUtteranceSchema = 1;
constexpr char kIpaMember[] = ",\"ipa\":";

bool IsTagged(Item item, const char16_t *tag) {
    const char16_t *own = item_feat_wstring(item, kTagKey);
    return own != nullptr && std::u16string_view(own) == std::u16string_view(tag);
}

// The syllables under a word, each phone's name kept apart.
std::vector<Syllable> SyllablesOf(Item word) {
    std::vector<Syllable> syllables;
    for (Item syllable_item = item_daughter(word); syllable_item != nullptr; syllable_item = item_next(syllable_item)) {
        if (!IsTagged(syllable_item, SyllableTagName())) continue;
        Syllable &syllable = syllables.emplace_back();
        if (const char16_t *tone = item_feat_wstring(syllable_item, kToneKey)) syllable.tone = EncodeUtf8(tone);
        for (Item phone = item_daughter(syllable_item); phone != nullptr; phone = item_next(phone)) {
            if (!IsTagged(phone, PhoneTagName())) continue;
            if (const char16_t *name = item_feat_wstring(phone, kNameKey)) syllable.phones += EncodeUtf8(name);
            syllable.phone_ends.push_back(syllable.phones.size());
        }
    }
    return syllables;
}

// The "ipa" member of a word node; nothing for any other node.
NodeMembers WordIpa(const IpaStyle &style) {
    return [&style](Item node, std::string *out) {
        if (!IsTagged(node, WordTagName())) return;
        std::string ipa;
        AppendWordIpa(SyllablesOf(node), style, &ipa);
        *out += kIpaMember;
        *out += ordered_json(std::move(ipa)).dump();
    };
}

// The utterance's object, without a line feed.
void AppendUtteranceObject(const Utterance &utterance, const IpaStyle &style, std::string *line) {
    ordered_json head;
    head["schema"] = kUtteranceSchema;
    head["utterance"] = utterance.number;
    head["text"] = RepairUtf8(utterance.text);
    head["offset"] = utterance.span.offset;
    head["length"] = utterance.span.length;
    *line += head.dump();
    line->pop_back();  // the head's "}": the object goes on
    *line += ",\"tree\":";
    AppendTreeJson(utterance.root.get(), line, WordIpa(style));
    ordered_json passed = ordered_json::array();
    for (const PassedOver &stretch : utterance.passed_over)
        passed.push_back(
            {{"offset", stretch.span.offset}, {"length", stretch.span.length}, {"text", RepairUtf8(stretch.text)}});
    *line += ",\"passed_over\":";
    *line += passed.dump();
    ordered_json notes = ordered_json::array();
    for (const std::string &note : utterance.notes) notes.push_back(RepairUtf8(note));
    *line += ",\"notes\":";
    *line += notes.dump();
    *line += '}';
}

}  // namespace

void WriteJson(const Utterance &utterance, const IpaStyle &style, std::ostream &out) {
    std::string line;
    AppendUtteranceObject(utterance, style, &line);
    line += '\n';
    out << line;
}

// The object of a line is written a piece at a time, so that a long line is
// never held whole. Every piece but a lone empty one has its object, so that
// the pieces' commas stand right whichever of them hold text.
void WriteJsonLinePiece(const Utterance &utterance, LinePiece piece, const IpaStyle &style, std::ostream &out) {
    std::string text;
    if (piece.first) text += "{\"line\":" + std::to_string(utterance.number) + ",\"utterances\":[";
    const bool empty_line = piece.first && piece.last && utterance.text.empty();
    if (!empty_line) {
        if (!piece.first) text += ',';
        AppendUtteranceObject(utterance, style, &text);
    }
    if (piece.last) text += "]}\n";
    out << text;
}

}  // namespace nlpda_tool

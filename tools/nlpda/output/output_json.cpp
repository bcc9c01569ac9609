// --format json: one object per line,
//   {"utterance": N, "text": ..., "offset": ..., "length": ...,
//    "tree": {"features": ..., "daughters": [...]},
//    "passed_over": [{"offset": ..., "length": ..., "text": ...}],
//    "notes": [...]}
// Offsets and lengths count characters of the input. Every word node of the
// tree carries, between its "features" and "daughters", an "ipa" string: its
// pronunciation as --format ipa writes it, in the same style ("" for a word
// without syllables). With --lines, one object per input line:
//   {"line": N, "utterances": [OBJECT, ...]}
// holding the object above of each piece of the line (none for an empty one).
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

constexpr char kFeaturesKey[] = "features";
constexpr char kDaughtersKey[] = "daughters";
constexpr char kIpaKey[] = "ipa";

// The tags of the nodes the "ipa" of a word is read from, as the JSON has them.
struct PronunciationTags {
    std::string word = EncodeUtf8(WordTagName());
    std::string syllable = EncodeUtf8(SyllableTagName());
    std::string phone = EncodeUtf8(PhoneTagName());
};

// The node's feature, or empty.
std::string_view Feature(const ordered_json &node, const char *key) {
    const auto features = node.find(kFeaturesKey);
    if (features == node.end()) return {};
    const auto value = features->find(key);
    if (value == features->end() || !value->is_string()) return {};
    return value->get_ref<const std::string &>();
}

bool IsTagged(const ordered_json &node, const std::string &tag) { return Feature(node, kTagKey) == tag; }

// The syllables under a word node, each phone's name kept apart.
std::vector<Syllable> SyllablesOf(const ordered_json &word, const PronunciationTags &tags) {
    std::vector<Syllable> syllables;
    for (const ordered_json &syllable_node : word[kDaughtersKey]) {
        if (!IsTagged(syllable_node, tags.syllable)) continue;
        Syllable &syllable = syllables.emplace_back();
        syllable.tone = Feature(syllable_node, kToneKey);
        for (const ordered_json &phone : syllable_node[kDaughtersKey]) {
            if (!IsTagged(phone, tags.phone)) continue;
            syllable.phones += Feature(phone, kNameKey);
            syllable.phone_ends.push_back(syllable.phones.size());
        }
    }
    return syllables;
}

// Puts the word's "ipa" between its "features" and its "daughters".
void AddIpa(ordered_json &word, const PronunciationTags &tags, const IpaStyle &style) {
    std::string ipa;
    AppendWordIpa(SyllablesOf(word, tags), style, &ipa);
    ordered_json daughters = std::move(word[kDaughtersKey]);
    word.erase(kDaughtersKey);
    word[kIpaKey] = std::move(ipa);
    word[kDaughtersKey] = std::move(daughters);
}

// Gives every word node of the tree its "ipa"; walks without recursion, as
// TreeToJson does. A node is changed before its daughters are put on the
// walk, so the pointers taken to them stay valid.
void AddWordIpa(ordered_json &tree, const IpaStyle &style) {
    const PronunciationTags tags;
    std::vector<ordered_json *> open{&tree};
    while (!open.empty()) {
        ordered_json &node = *open.back();
        open.pop_back();
        if (IsTagged(node, tags.word)) AddIpa(node, tags, style);
        for (ordered_json &daughter : node[kDaughtersKey]) open.push_back(&daughter);
    }
}

ordered_json UtteranceObject(const Utterance &utterance, const IpaStyle &style) {
    ordered_json line;
    line["utterance"] = utterance.number;
    line["text"] = RepairUtf8(utterance.text);
    line["offset"] = utterance.span.offset;
    line["length"] = utterance.span.length;
    line["tree"] = TreeToJson(utterance.root.get());
    AddWordIpa(line["tree"], style);
    ordered_json passed = ordered_json::array();
    for (const PassedOver &stretch : utterance.passed_over)
        passed.push_back({{"offset", stretch.span.offset}, {"length", stretch.span.length}, {"text", RepairUtf8(stretch.text)}});
    line["passed_over"] = std::move(passed);
    ordered_json notes = ordered_json::array();
    for (const std::string &note : utterance.notes) notes.push_back(RepairUtf8(note));
    line["notes"] = std::move(notes);
    return line;
}

}  // namespace

void WriteJson(const Utterance &utterance, const IpaStyle &style, std::ostream &out) {
    out << UtteranceObject(utterance, style).dump() << '\n';
}

// The object of a line is written a piece at a time, so that a long line is
// never held whole. Every piece but a lone empty one has its object, so that
// the pieces' commas stand right whichever of them hold text.
void WriteJsonLinePiece(const Utterance &utterance, LinePiece piece, const IpaStyle &style, std::ostream &out) {
    if (piece.first) out << "{\"line\":" << utterance.number << ",\"utterances\":[";
    const bool empty_line = piece.first && piece.last && utterance.text.empty();
    if (!empty_line) {
        if (!piece.first) out << ',';
        out << UtteranceObject(utterance, style).dump();
    }
    if (piece.last) out << "]}\n";
}

}  // namespace nlpda_tool

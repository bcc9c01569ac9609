// --format json: one object per line,
//   {"utterance": N, "text": ..., "offset": ..., "length": ...,
//    "tree": {"features": ..., "daughters": [...]},
//    "passed_over": [{"offset": ..., "length": ..., "text": ...}],
//    "notes": [...]}
// Offsets and lengths count characters of the input.
#include "output/output_format.h"
#include "output/tree_json.h"
#include "text/utf.h"

namespace nlpda_tool {

void WriteJson(const Utterance &utterance, std::ostream &out) {
    nlohmann::ordered_json line;
    line["utterance"] = utterance.number;
    line["text"] = RepairUtf8(utterance.text);
    line["offset"] = utterance.span.offset;
    line["length"] = utterance.span.length;
    line["tree"] = TreeToJson(utterance.root.get());
    nlohmann::ordered_json passed = nlohmann::ordered_json::array();
    for (const PassedOver &stretch : utterance.passed_over)
        passed.push_back({{"offset", stretch.span.offset}, {"length", stretch.span.length}, {"text", RepairUtf8(stretch.text)}});
    line["passed_over"] = std::move(passed);
    nlohmann::ordered_json notes = nlohmann::ordered_json::array();
    for (const std::string &note : utterance.notes) notes.push_back(RepairUtf8(note));
    line["notes"] = std::move(notes);
    out << line.dump() << '\n';
}

}  // namespace nlpda_tool

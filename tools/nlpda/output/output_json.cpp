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

// The tree is written into the line as it is walked; the fields around it
// are JSON values of their own, each small.
void WriteJson(const Utterance &utterance, std::ostream &out) {
    nlohmann::ordered_json head;
    head["utterance"] = utterance.number;
    head["text"] = RepairUtf8(utterance.text);
    head["offset"] = utterance.span.offset;
    head["length"] = utterance.span.length;
    std::string line = head.dump();
    line.pop_back();  // the head's "}": the line goes on
    line += ",\"tree\":";
    AppendTreeJson(utterance.root.get(), &line);
    nlohmann::ordered_json passed = nlohmann::ordered_json::array();
    for (const PassedOver &stretch : utterance.passed_over)
        passed.push_back({{"offset", stretch.span.offset}, {"length", stretch.span.length}, {"text", RepairUtf8(stretch.text)}});
    line += ",\"passed_over\":";
    line += passed.dump();
    nlohmann::ordered_json notes = nlohmann::ordered_json::array();
    for (const std::string &note : utterance.notes) notes.push_back(RepairUtf8(note));
    line += ",\"notes\":";
    line += notes.dump();
    line += "}\n";
    out << line;
}

}  // namespace nlpda_tool

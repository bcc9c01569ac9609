// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/tree_json.h"

#include <utility>
#include <vector>

#include "text/utf.h"

namespace nlpda_tool {
namespace {

using ordered_json = nlohmann::ordered_json;

constexpr char kFeaturesKey[] = "features";
constexpr char kDaughtersKey[] = "daughters";

bool Fail(std::string *error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
}

bool SetFeatures(Item item, const ordered_json &features, std::string *error) {
    if (!features.is_object()) return Fail(error, "tree \"features\" must be an object");
    for (const auto &[key, value] : features.items()) {
        if (!value.is_string()) return Fail(error, "tree feature \"" + key + "\" must be a string");
        if (key.find('\0') != std::string::npos)
            return Fail(error, "a tree feature key holds U+0000, which would end it early");
        if (value.get_ref<const std::string &>().find('\0') != std::string::npos)
            return Fail(error, "tree feature \"" + key + "\" holds U+0000, which would end it early");
        std::u16string wide;
        std::size_t bad = 0;
        if (!DecodeUtf8(value.get_ref<const std::string &>(), &wide, &bad))
            return Fail(error, "tree feature \"" + key + "\" is not UTF-8 at byte " + std::to_string(bad));
        if (item_set_wstring(item, key.c_str(), wide.c_str()) != NUV_OK)
            return Fail(error, "tree feature \"" + key + "\" could not be stored");
    }
    return true;
}

// Fills item from node; level counts the root as 1.
bool FillItem(Item item, const ordered_json &node, std::size_t level, std::string *error) {
    if (!node.is_object()) return Fail(error, "a tree node must be an object");
    if (level > kMaxTreeDepth) return Fail(error, "tree deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    if (const auto features = node.find(kFeaturesKey); features != node.end())
        if (!SetFeatures(item, *features, error)) return false;
    const auto daughters = node.find(kDaughtersKey);
    if (daughters == node.end()) return true;
    if (!daughters->is_array()) return Fail(error, "tree \"daughters\" must be an array");
    for (const ordered_json &daughter_node : *daughters) {
        Item daughter = item_add_daughter(item, nullptr);
        if (daughter == nullptr) return Fail(error, "out of memory building the tree");
        if (!FillItem(daughter, daughter_node, level + 1, error)) return false;
    }
    return true;
}

ordered_json FeaturesToJson(Item item) {
    ordered_json features = ordered_json::object();
    const std::size_t count = item_feat_count(item);
    for (std::size_t i = 0; i < count; ++i) {
        const char *key = item_feat_key(item, i);
        if (key == nullptr) continue;
        features[RepairUtf8(key)] = EncodeUtf8(item_feat_value(item, i));
    }
    return features;
}

// {"features":{...},"daughters":[ — the node up to its first daughter.
void AppendNodeStart(Item item, const NodeMembers &members, std::string *out) {
    *out += "{\"";
    *out += kFeaturesKey;
    *out += "\":";
    *out += FeaturesToJson(item).dump();
    if (members && item != nullptr) members(item, out);
    *out += ",\"";
    *out += kDaughtersKey;
    *out += "\":[";
}

constexpr char kNodeEnd[] = "]}";

}  // namespace

UttPtr TreeFromJson(const ordered_json &tree, std::string *error) {
    UttPtr root(utt_create());
    if (!root) {
        Fail(error, "out of memory building the tree");
        return nullptr;
    }
    if (!FillItem(root.get(), tree, 1, error)) return nullptr;
    return root;
}

void AppendTreeJson(Item root, std::string *out, const NodeMembers &members) {
    AppendNodeStart(root, members, out);
    if (root == nullptr) {
        *out += kNodeEnd;
        return;
    }
    // Depth-first: each entry is a node whose daughters are being written,
    // the next of them to write and whether one is written already.
    struct Open {
        Item next;
        bool any;
    };
    std::vector<Open> open{{item_daughter(root), false}};
    while (!open.empty()) {
        Open &node = open.back();
        if (node.next == nullptr) {
            *out += kNodeEnd;
            open.pop_back();
            continue;
        }
        Item daughter = node.next;
        node.next = item_next(daughter);
        if (node.any) *out += ',';
        node.any = true;
        AppendNodeStart(daughter, members, out);
        open.push_back({item_daughter(daughter), false});
    }
}

ordered_json TreeToJson(Item root) {
    std::string text;
    AppendTreeJson(root, &text);
    return ordered_json::parse(text);
}

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
// Utterance trees as JSON: {"features": {key: value, ...}, "daughters": [TREE, ...]}.
// Feature values are UTF-8 in JSON and UTF-16 in the tree; features keep the
// order in which they were first set, both ways.
#pragma once

#include <nuv_utils.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace nlpda_tool {

// The deepest tree TreeFromJson builds, counting the root as level 1.
inline constexpr std::size_t kMaxTreeDepth = 512;

// Owns a whole utterance tree; frees it with utt_free.
struct UttFree {
    void operator()(Item root) const { utt_free(root); }
};
using UttPtr = std::unique_ptr<std::remove_pointer_t<Item>, UttFree>;

// Builds a new utterance tree whose root is the top object. Both keys are
// optional; "features" must be an object of strings (none holding U+0000,
// which would end it) and "daughters" an array of such objects, at most
// kMaxTreeDepth levels deep; other keys are ignored.
// Returns null and sets *error (may be null) on a malformed tree or when the
// tree cannot be allocated.
UttPtr TreeFromJson(const nlohmann::ordered_json &tree, std::string *error);

// Appends the item and everything under it as JSON text to *out, written as
// the tree is walked, with no JSON value of the whole made: memory is the
// text and one small value at a time. Every node carries "features" (in the
// order first set; values as UTF-8, a lone surrogate as U+FFFD) and
// "daughters" (possibly empty). Walks without recursion, so depth is no limit.
// members, when given, may append further members of a node between its
// "features" and its "daughters", each written as ,"key":value.
using NodeMembers = std::function<void(Item node, std::string *out)>;
void AppendTreeJson(Item root, std::string *out, const NodeMembers &members = {});

// The same as a JSON value.
nlohmann::ordered_json TreeToJson(Item root);

}  // namespace nlpda_tool

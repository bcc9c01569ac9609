// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/ssml_unread_markup.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "input/input_error.h"
#include "input/ssml_names.h"

namespace nlpda_tool {
namespace {

bool IsNamespaceDeclaration(std::string_view attribute) {
    return attribute == ssml::kNamespacePrefix ||
           (attribute.starts_with(ssml::kNamespacePrefix) && attribute.size() > ssml::kNamespacePrefix.size() &&
            attribute[ssml::kNamespacePrefix.size()] == ':');
}

const ssml::ElementRead *FindElementRead(std::string_view element) {
    const auto found = std::find_if(ssml::kElementsRead.begin(), ssml::kElementsRead.end(),
                                    [element](const ssml::ElementRead &read) { return read.element == element; });
    return found == ssml::kElementsRead.end() ? nullptr : &*found;
}

bool ReadsAttribute(const ssml::ElementRead &read, std::string_view attribute) {
    return std::find(read.attributes.begin(), read.attributes.end(), attribute) != read.attributes.end();
}

// Depth-first in document order without recursion; visit(element, holder)
// gets, beside each element, the nearest element at or above it that
// carries xml:lang (or an empty node).
template <typename Visit>
void WalkElements(pugi::xml_node root, Visit visit) {
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending = {{root, pugi::xml_node()}};
    while (!pending.empty()) {
        auto [element, holder] = pending.back();
        pending.pop_back();
        if (element.attribute(ssml::kLangAttribute)) holder = element;
        visit(element, holder);
        for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling())
            if (child.type() == pugi::node_element) pending.emplace_back(child, holder);
    }
}

// The elements whose xml:lang gives a <p> or <s> its language (which the
// reader takes from the nearest element that names one).
std::unordered_set<pugi::xml_node_struct *> LanguagesOfUtterances(pugi::xml_node root) {
    std::unordered_set<pugi::xml_node_struct *> used;
    WalkElements(root, [&used](pugi::xml_node element, pugi::xml_node holder) {
        const std::string_view name = element.name();
        if (holder && (name == ssml::kParagraph || name == ssml::kSentence)) used.insert(holder.internal_object());
    });
    return used;
}

class NoteList {
  public:
    explicit NoteList(const SsmlDocument &document) : document_(document) {}

    // A note for key unless one was made for it, at the element.
    void Add(std::string key, pugi::xml_node element, const std::string &what) {
        if (!seen_.insert(std::move(key)).second) return;
        if (notes_.size() == kMaxUnreadMarkupNotes) {
            ++more_;
            return;
        }
        const SsmlDocument::Position at = document_.PositionAt(SsmlDocument::ElementOffset(element));
        notes_.push_back(LocatedMessage(document_.name(), at.line, at.column, what));
    }

    std::vector<std::string> Take() {
        if (more_ > 0)
            notes_.push_back(document_.name() + ": " + std::to_string(more_) +
                             " more elements and attributes not acted on");
        return std::move(notes_);
    }

  private:
    const SsmlDocument &document_;
    std::unordered_set<std::string> seen_;
    std::vector<std::string> notes_;
    std::size_t more_ = 0;
};

}  // namespace

std::vector<std::string> UnreadMarkupNotes(const SsmlDocument &document) {
    const pugi::xml_node root = document.speak();
    const std::unordered_set<pugi::xml_node_struct *> languages = LanguagesOfUtterances(root);
    NoteList notes(document);
    WalkElements(root, [&](pugi::xml_node element, pugi::xml_node /*holder*/) {
        const std::string name = element.name();
        const ssml::ElementRead *read = FindElementRead(name);
        if (read == nullptr) notes.Add(name, element, "<" + name + "> is not acted on; what it holds is read");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view attribute_name = attribute.name();
            if (IsNamespaceDeclaration(attribute_name) || (read != nullptr && ReadsAttribute(*read, attribute_name)))
                continue;
            if (attribute_name == ssml::kLangAttribute && languages.contains(element.internal_object())) continue;
            const std::string shown = name + " " + std::string(attribute_name);
            notes.Add(shown, element, "<" + shown + "> is not acted on");
        }
    });
    return notes.Take();
}

}  // namespace nlpda_tool

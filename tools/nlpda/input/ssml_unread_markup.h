// SPDX-License-Identifier: GPL-3.0-or-later
// What --verbose says of an SSML document's markup: every element and
// attribute the reader does not act on (see ssml::kElementsRead), each
// named once, where it first stands. An element unknown to the reader is
// read through, so that its text is spoken; an attribute it does not know
// changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "input/ssml_document.h"

namespace nlpda_tool {

// The most elements and attributes named; a last note counts the rest.
inline constexpr std::size_t kMaxUnreadMarkupNotes = 64;

// "name:line:column: <audio> is not acted on; what it holds is read",
// "name:line:column: <break strength> is not acted on", in document order.
std::vector<std::string> UnreadMarkupNotes(const SsmlDocument &document);

}  // namespace nlpda_tool

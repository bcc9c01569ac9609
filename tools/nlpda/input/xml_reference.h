// SPDX-License-Identifier: GPL-3.0-or-later
// XML's character and entity references in raw markup text, and the
// characters XML 1.0 allows at all.
#pragma once

#include <cstddef>
#include <string_view>

namespace nlpda_tool {

// The bytes of the reference that starts at text[at]: one of XML's five
// entities (&lt; &gt; &amp; &apos; &quot;) or &#digits; / &#xhex;. 0 when
// none starts there.
std::size_t ReferenceLength(std::string_view text, std::size_t at);

// The character of the reference that ReferenceLength found at text[at];
// a number too large for any character gives one above U+10FFFF.
char32_t ReferencedCharacter(std::string_view text, std::size_t at);

// XML 1.0's Char: tab, line feed, carriage return, U+0020-U+D7FF,
// U+E000-U+FFFD and U+10000-U+10FFFF. Anything else (NUL and the other C0
// controls, surrogates, U+FFFE, U+FFFF) makes a document malformed, as text
// or as a reference.
bool IsXmlCharacter(char32_t c);

}  // namespace nlpda_tool

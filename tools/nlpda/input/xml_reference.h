// XML's character and entity references in raw markup text.
#pragma once

#include <cstddef>
#include <string_view>

namespace nlpda_tool {

// The bytes of the reference that starts at text[at]: one of XML's five
// entities (&lt; &gt; &amp; &apos; &quot;) or &#digits; / &#xhex;. 0 when
// none starts there.
std::size_t ReferenceLength(std::string_view text, std::size_t at);

}  // namespace nlpda_tool

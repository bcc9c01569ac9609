// The abbreviation table searched by what is written.
#pragma once

#include <string_view>

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {

// The row whose written form is written (lower-case, with its dots), or null.
const Abbreviation *FindAbbreviation(std::u16string_view written);

}  // namespace nlpda_tool::normalise

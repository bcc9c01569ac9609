// SPDX-License-Identifier: GPL-3.0-or-later
// The promise about spans the normaliser keeps, as a check (for its tests
// and fuzz target): every unit of the normalised text stands for input that
// exists, in input order, every character of the input that is not white
// space is stood for by some unit, and every reading covers what it says.
#pragma once

#include <string>

#include "normalise/normalised_text.h"

namespace nlpda_tool::normalise {

// in: the normaliser's input; out: what it made of it. True when the spans
// keep the promise; otherwise *why says where they do not.
bool KeepsSpans(const SpannedText &in, const NormalisedText &out, std::string *why);

}  // namespace nlpda_tool::normalise

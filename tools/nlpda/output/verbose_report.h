// --verbose: what the front end says on stderr about an utterance, the text
// it passed over and its notes, a line each.
#pragma once

#include <string>

#include "module/utterance.h"

namespace nlpda_tool {

// The lines for the utterance of the input called name; empty when there is nothing to say.
std::string VerboseReport(const Utterance &utterance, const std::string &name);

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
// --verbose: what the front end says on stderr about an utterance, the text
// it passed over and its notes, a line each; and about the input as a whole
// (the SSML markup it does not act on).
#pragma once

#include <string>
#include <vector>

#include "module/utterance.h"

namespace nlpda_tool {

// The lines for the utterance of the input called name; empty when there is nothing to say.
std::string VerboseReport(const Utterance &utterance, const std::string &name);

// Messages that stand on their own (each located already, as
// "file:line:column: ..."), a line each as stderr shows them.
std::string ReportLines(const std::vector<std::string> &messages);

}  // namespace nlpda_tool

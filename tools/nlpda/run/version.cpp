// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/version.h"
namespace nlpda_tool {
// The project's version, handed in by the build from its one definition.
const char *Version() { return NLPDA_VERSION; }
}  // namespace nlpda_tool

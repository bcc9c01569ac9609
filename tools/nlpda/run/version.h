// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace nlpda_tool {
// The reference host's version, printed by --version.
const char *Version();
}  // namespace nlpda_tool

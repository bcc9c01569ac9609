// SPDX-License-Identifier: Apache-2.0
// When the word-to-phone step writes the coda marks.
#pragma once

namespace nlpda {

// kAfterAllWords: the coda pass walks the finished tree and rewrites the
// names. kWhileBuilding: each syllable gets its marks as it is made, and no
// coda pass runs.
enum class CodaMarking { kAfterAllWords, kWhileBuilding };

}  // namespace nlpda

/*
 * Asks for both tag names at once, for reuse across words.
 */
#include "pron/syllable_output.h"

#include "host/tree.h"

namespace nlpda {

OutputTags AskOutputTags() { return OutputTags{SyllableTagName(), PhoneTagName()}; }

}  // namespace nlpda

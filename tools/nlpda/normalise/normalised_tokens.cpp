// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/normalised_tokens.h"

#include "normalise/reading_features.h"

namespace nlpda_tool::normalise {

// Turns a text into tokens under a parent item: the text passes through the normaliser if there is
// one, and the builder gets the resulting wording, or the input itself when nothing was read
// otherwise.
bool AddReadTokens(const TokenTreeBuilder &builder, Item parent, NormalisedText &read, Utterance *utterance,
                   bool continues) {
    utterance->notes.insert(utterance->notes.end(), read.notes.begin(), read.notes.end());
    if (builder.spans() != SpanFeatures::kWrite)
        return builder.AddTextInPlace(parent, read.text, &utterance->passed_over, continues);
    ReadingFeatures features(read.readings);
    return builder.AddTextInPlace(parent, read.text, &utterance->passed_over, continues, &features);
}

bool AddNormalisedTokens(const TokenTreeBuilder &builder, Normaliser *normaliser, Item parent, SpannedText &text,
                         Utterance *utterance, bool continues, bool ends_utterance) {
    if (normaliser == nullptr) return builder.AddTextInPlace(parent, text, &utterance->passed_over, continues);
    // This buffer belongs to the normaliser and is reused for the next text, so the result must be
    // consumed before then.
    NormalisedText &normalised = normaliser->scratch();
    if (!normaliser->Normalise(text, &normalised, PassMode::kText, ends_utterance)) {
        // A false return can still leave notes, such as a word ICU could not transliterate;
        // AddReadTokens, which copies them on success, is not reached here.
        utterance->notes.insert(utterance->notes.end(), normalised.notes.begin(), normalised.notes.end());
        return builder.AddTextInPlace(parent, text, &utterance->passed_over, continues);
    }
    return AddReadTokens(builder, parent, normalised, utterance, continues);
}

}  // namespace nlpda_tool::normalise

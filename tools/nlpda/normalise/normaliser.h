// SPDX-License-Identifier: GPL-3.0-or-later
// The normalisation stage of the front end: Danish text in, the text a
// Danish reader says out, every unit with the span of the input it came
// from. Numbers are read by the module's own readers through its converter;
// the words around them, abbreviations, units, symbols and letter folding
// come from normalise_tables.h. Only Danish text is given to it (the caller
// asks IsDanishTag); the rules run after --rules and before the tokens.
//
// A Normaliser belongs to one thread (one per worker, beside its module): it
// keeps scratch buffers and the converter's output string.
#pragma once

#include <nuv_utils.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lang.h"
#include "normalise/normalised_text.h"
#include "normalise/number_reader.h"
#include "normalise/pass.h"
#include "normalise/quick_scan.h"
#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {

class Normaliser {
  public:
    // iface tells which letters the module claims (asked once, here);
    // converter is the module's (DA_createConverter's). Both are borrowed
    // and must outlive the normaliser.
    Normaliser(LangInterface *iface, HConverter converter);

    // Normalises in into *out (whose buffers are reused). Returns false when
    // nothing needed saying otherwise: *out's text is then not filled, and
    // in is the normalised text (notes may still be added to *out).
    // ends_utterance: nothing follows in in's utterance, so that a "." at
    // its end («100 kr.») also ends a sentence.
    bool Normalise(const SpannedText &in, NormalisedText *out, PassMode mode = PassMode::kText,
                   bool ends_utterance = true);
    // The same with the whole text cut and put to the rules, without the
    // quick scan first: it must give what Normalise gives (the fuzz target
    // holds the two together).
    bool NormaliseEveryPiece(const SpannedText &in, NormalisedText *out, bool ends_utterance = true);

    // An SSML say-as of one of the types the normaliser reads ("date",
    // "time", "telephone", "currency", "measure", "fraction", "address");
    // format is the say-as's format attribute (may be empty). False when the
    // type is none of these or the content does not read as one: *out is
    // then not filled.
    bool ReadSayAs(std::string_view type, std::string_view format, const SpannedText &content, NormalisedText *out);

    // Whether the say-as type is one ReadSayAs reads.
    static bool ReadsSayAsType(std::string_view type);

    const ClaimedLetters &claimed() const { return claimed_; }
    // A result the caller may normalise into, kept so that its buffers serve
    // one text after another.
    NormalisedText &scratch() { return scratch_; }

  private:
    bool Run(const SpannedText &in, NormalisedText *out, PassMode mode, bool ends_utterance, bool in_stretches);
    void RunRules(Pass &pass, std::vector<std::string> *notes);
    std::size_t ReadNumberPiece(Pass &pass, std::size_t at);
    std::size_t ReadWordPiece(Pass &pass, std::size_t at, std::vector<std::string> *notes);
    std::size_t ReadMarkPiece(Pass &pass, std::size_t at);
    std::size_t ReadLetters(Pass &pass, std::size_t at, std::vector<std::string> *notes);

    ClaimedLetters claimed_;
    QuickScan scan_;
    NumberReader numbers_;
    std::vector<Stretch> stretches_;
    std::vector<Piece> pieces_;
    std::u16string words_;  // the rules' words, see Pass
    std::u16string latin_;
    // Words of other scripts as ICU gave them, folded, by the word: ICU
    // takes long over a word, and names come again and again.
    std::unordered_map<std::u16string, std::u16string> transliterated_;
    NormalisedText scratch_;
};

}  // namespace nlpda_tool::normalise

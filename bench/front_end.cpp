// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_end.h"

#include <stdexcept>

#include "lexicon/lexicon_file.h"
#include "module/utterance.h"

namespace nlpda_bench {

FrontEnd::FrontEnd(const std::string &lexicon_path) {
    if (!lexicon_path.empty()) nlpda_tool::LoadLexiconFile(lexicon_path, &lexicon_);
    std::string error;
    host_ = nlpda_tool::ModuleHost::Create(&lookup_, nullptr, &error);
    if (host_ == nullptr) throw std::runtime_error(error);
    // As nlpda -f builds trees for its table and IPA output: no "offset" and
    // "length" on the tokens (only its JSON output shows them).
    builder_ = nlpda_tool::TokenTreeBuilder(host_->iface(), nlpda_tool::SpanFeatures::kOmit);
    normaliser_ = std::make_unique<nlpda_tool::normalise::Normaliser>(host_->iface(), host_->converter());
}

void RunSteps(LangInterface *iface, Item root) {
    iface->Token2Word(iface, root);
    iface->Word2Phrase(iface, root);
    iface->Word2Phone(iface, root);
}

nlpda_tool::UttPtr NewDanishRoot() { return nlpda_tool::NewUtteranceRoot(nlpda_tool::kDefaultLanguage); }

}  // namespace nlpda_bench

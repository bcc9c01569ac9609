// SPDX-License-Identifier: GPL-3.0-or-later
// The front end as the benchmark drives it: the module made through the
// reference host, answering LookupPron from an in-memory lexicon, the host's
// tree builder, and the three steps in the order the host runs them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lexicon/lexicon.h"
#include "lexicon/pron_lookup.h"
#include "module/module_host.h"
#include "module/tree_builder.h"
#include "normalise/normaliser.h"

namespace nlpda_bench {

class FrontEnd {
  public:
    // Loads the lexicon file at lexicon_path (empty: no lexicon, no word
    // known) and creates the module. Throws std::runtime_error on failure.
    explicit FrontEnd(const std::string &lexicon_path);

    LangInterface *iface() const { return host_->iface(); }
    const nlpda_tool::TokenTreeBuilder &builder() const { return builder_; }
    // The normaliser over the module's converter, as nlpda's workers have one.
    nlpda_tool::normalise::Normaliser *normaliser() const { return normaliser_.get(); }
    std::size_t lexicon_size() const { return lexicon_.size(); }

  private:
    nlpda_tool::Lexicon lexicon_;
    nlpda_tool::PronLookup lookup_{&lexicon_, nullptr};
    std::unique_ptr<nlpda_tool::ModuleHost> host_;
    nlpda_tool::TokenTreeBuilder builder_{nullptr};
    std::unique_ptr<nlpda_tool::normalise::Normaliser> normaliser_;
};

// Token2Word, Word2Phrase and Word2Phone on one utterance.
void RunSteps(LangInterface *iface, Item root);

// A new utterance root in the module's language.
nlpda_tool::UttPtr NewDanishRoot();

}  // namespace nlpda_bench

// SPDX-License-Identifier: GPL-3.0-or-later
// What one thread of the front end needs to turn utterances into output: a
// module of its own (one LangCreate), the lookup that answers its
// LookupPron, and the tree builder over its interface. The lexicon and the
// fallback's cache are shared, read-only and locked respectively.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "input/plain_text_framer.h"
#include "input/text_framer.h"
#include "lexicon/fallback_cache.h"
#include "lexicon/lexicon.h"
#include "lexicon/oov_list.h"
#include "lexicon/pron_lookup.h"
#include "module/module_host.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "normalise/normaliser.h"
#include "output/ipa_style.h"
#include "run/options.h"
#include "text/spanned_text.h"

namespace nlpda_tool {

struct WorkerSettings {
    const Lexicon *lexicon = nullptr;   // borrowed; null: none
    FallbackCache *fallback = nullptr;  // borrowed; null: no fallback
    const char *rules = nullptr;        // the replacer's rule-set text; null: none
    OutputFormat format = OutputFormat::kTable;
    IpaStyle ipa;            // for ipa and the "ipa" of JSON
    bool count_oov = false;  // count the words no lexicon holds (--oov)
    bool lines = false;      // print utterances as pieces of input lines (--lines)
    bool normalise = true;   // false: the module's reading alone
};

class UtteranceWorker {
  public:
    // Creates the module; throws InternalError when it cannot be made.
    explicit UtteranceWorker(const WorkerSettings &settings);
    UtteranceWorker(const UtteranceWorker &) = delete;
    UtteranceWorker &operator=(const UtteranceWorker &) = delete;

    const TokenTreeBuilder &builder() const { return builder_; }
    HReplacer replacer() const { return host_->replacer(); }
    HConverter converter() const { return host_->converter(); }
    // The worker's normaliser, over its module; null when normalisation is off.
    normalise::Normaliser *normaliser() const { return normaliser_.get(); }

    // Builds the tree of a framed plain-text utterance whose bytes are
    // raw_bytes into out, in place of what it held (see
    // BuildPlainUtteranceInto), decoded in buffers the worker keeps from one
    // utterance to the next: a caller keeps one utterance for all.
    void BuildPlainInto(const FramedUtterance &framed, std::string_view raw_bytes, const std::string &name,
                        Utterance *out);
    // The module's lang_tag.
    const char16_t *module_language() const { return host_->iface()->lang_tag; }
    // Token2Word, Word2Phrase and Word2Phone; what the fallback lost of the
    // words on the way joins the utterance's notes.
    void RunSteps(Utterance &utterance) const;
    // The words no lexicon held in the utterances this worker ran, when
    // settings.count_oov asked for them.
    const OovList &oov() const { return oov_; }
    // The processed utterance in the output format; with settings.lines, as
    // the piece of its input line that it is.
    void Render(const Utterance &utterance, LinePiece piece, std::ostream &out) const;

  private:
    OovList oov_;
    std::unique_ptr<PronLookup> lookup_;  // answers host_'s LookupPron, so it outlives host_
    std::unique_ptr<ModuleHost> host_;
    TokenTreeBuilder builder_;
    std::unique_ptr<normalise::Normaliser> normaliser_;
    OutputFormat format_;
    IpaStyle ipa_;
    bool lines_;
    SpannedText scratch_;  // the text of the utterance being built
};

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon_maker.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "front_end.h"
#include "input/byte_source.h"
#include "input/plain_text_reader.h"
#include "lexicon/espeak_g2p.h"
#include "text/spanned_text.h"
#include "text/utf.h"
#include "tree_features.h"

namespace nlpda_bench {
namespace {

// Every digit, so that the digit names Token2Word spells are known too.
constexpr char16_t kAllDigits[] = u"0123456789";

// The word names of the tree in walk order, new ones only, words of
// phoneme markup (which are never looked up) left out.
class NameCollector {
  public:
    // Can be called for tree after tree: names seen in earlier trees are remembered, so each name
    // is kept once over all calls.
    void Collect(Item root) {
        const char16_t *word_tag = WordTagName();
        const char16_t *phoneme_tag = PhonemeTagName();
        for (Item word = utt_walk_next_tag(root, root, 1, word_tag); word != nullptr;
             word = utt_walk_next_tag(word, root, 1, word_tag)) {
            const Item parent = item_parent(word);
            if (parent != nullptr && nuv_wcscmp(item_feat_wstring(parent, nlpda::kTagKey), phoneme_tag) == 0) continue;
            const char16_t *name = item_feat_wstring(word, nlpda::kNameKey);
            // A word without a name has nothing to look up.
            if (name == nullptr || name[0] == 0) continue;
            std::u16string key(name);
            // insert copies the key and reports whether it was new; only then is the key itself
            // moved into the list.
            if (seen_.insert(key).second) names_.push_back(std::move(key));
        }
    }
    const std::vector<std::u16string> &names() const { return names_; }

  private:
    // Serves only to spot duplicates; names_ holds the same names in the order first met, which
    // gives the lexicon a stable line order that a hash set would not.
    std::unordered_set<std::u16string> seen_;
    std::vector<std::u16string> names_;
};

std::vector<std::u16string> LookedUpNames(const Corpus &corpus) {
    // No lexicon is needed: the names are read from the trees after Token2Word, not from the
    // lookups.
    const FrontEnd front_end("");
    LangInterface *iface = front_end.iface();
    NameCollector collector;
    // The words of the corpus as nlpda reads it, normalised, and as the
    // module reads it alone: the benchmark times both.
    for (nlpda_tool::normalise::Normaliser *normaliser :
         {front_end.normaliser(), static_cast<nlpda_tool::normalise::Normaliser *>(nullptr)}) {
        // Made anew for each pass, so that the second one reads the corpus from its start again.
        nlpda_tool::StringSource source(corpus.utf8, "corpus");
        nlpda_tool::PlainTextReader reader(source, {}, front_end.builder(), nullptr, normaliser);
        nlpda_tool::Utterance utterance;
        while (reader.Next(&utterance)) {
            iface->Token2Word(iface, utterance.root.get());
            collector.Collect(utterance.root.get());
        }
    }
    nlpda_tool::UttPtr digits = NewDanishRoot();
    std::vector<nlpda_tool::PassedOver> passed_over;
    front_end.builder().AddText(digits.get(), nlpda_tool::MakeSpannedText(kAllDigits, 0), &passed_over);
    iface->Token2Word(iface, digits.get());
    collector.Collect(digits.get());
    // Returned as a copy, since the collector goes away with this function.
    return collector.names();
}

}  // namespace

LexiconMade MakeLexicon(const Corpus &corpus, const std::string &path) {
    const std::vector<std::u16string> names = LookedUpNames(corpus);
    std::string error;
    const std::unique_ptr<nlpda_tool::EspeakG2p> g2p = nlpda_tool::EspeakG2p::Create(&error);
    if (g2p == nullptr) throw std::runtime_error(error);

    // In the same directory as the final file, so the rename stays within one file system and
    // replaces the old lexicon in one step.
    const std::string partial = path + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + partial);
    out << kLexiconHeader << '\n';
    LexiconMade made;
    // Counts every name, including those skipped below: with 5000 names and 12 unpronounceable,
    // the file has 4988 entries after its header.
    made.names = names.size();
    for (const std::u16string &name : names) {
        const std::optional<std::string> pron = g2p->Pronounce(name).pronunciation;
        // No pronunciation and an empty one are treated alike: the name gets no line.
        if (!pron || pron->empty()) {
            ++made.unpronounceable;
            continue;
        }
        out << nlpda_tool::EncodeUtf8(name) << '\t' << *pron << '\n';
    }
    // Closing flushes what is still buffered, so a late write error, such as a full disk, shows in
    // the stream's state before the test below.
    out.close();
    // A failed write stops before the rename, which leaves a lexicon already at path untouched.
    if (!out || std::rename(partial.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
    return made;
}

}  // namespace nlpda_bench

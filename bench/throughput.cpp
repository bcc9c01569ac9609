// SPDX-License-Identifier: GPL-3.0-or-later
#include "throughput.h"

#include <algorithm>
#include <vector>

#include "input/byte_source.h"
#include "input/plain_text_framer.h"
#include "input/plain_text_reader.h"
#include "module/utterance.h"
#include "text/utf.h"
#include "tree_features.h"

namespace nlpda_bench {
namespace {

using nlpda_tool::Utterance;

// Measures the front end over one corpus in several ways: segmentation alone, the normaliser
// alone, each step over batches of trees, and whole passes with and without normalisation.
// RunThroughput drives them all, repeating each pass and keeping a best cost per measure.
// StagedPass and WholePass both draw their trees from a CorpusReader, and a new one is made for
// each pass because reading uses it up. The tree and normaliser censuses are taken in the first
// repeat only, between the timed stretches, so counting adds nothing to the costs.
constexpr char kCorpusName[] = "corpus";

// A length the module gave, held within [1, remaining].
std::size_t Bounded(std::int32_t length, std::size_t remaining) {
    // A zero or negative length still counts as one unit, so a loop that adds the result to its
    // position moves on at every turn and ends. With 3 remaining, a length of 0 gives 1, 2 gives 2
    // and 9 gives 3.
    if (length <= 0) return 1;
    return std::min(static_cast<std::size_t>(length), remaining);
}

// The reader nlpda -f uses on plain text: no rules, no abbreviations; the
// normaliser unless told otherwise (--no-normalise).
class CorpusReader {
  public:
    CorpusReader(const Corpus &corpus, const FrontEnd &front_end, bool normalised = true)
        : source_(corpus.utf8, kCorpusName),
          reader_(source_, {}, front_end.builder(), nullptr, normalised ? front_end.normaliser() : nullptr) {}
    bool Next(Utterance *out) { return reader_.Next(out); }

  private:
    // Must stay declared before reader_: members are built in declaration order, and reader_ is
    // constructed from this source.
    nlpda_tool::StringSource source_;
    nlpda_tool::PlainTextReader reader_;
};

// One pass in which every step runs over a batch of trees before the next
// step starts, each timed on its own.
class StagedPass {
  public:
    // A batch of 0 is raised to 1; otherwise the fill loop in Run would read nothing and the pass
    // would end at once with no step timed.
    StagedPass(const Corpus &corpus, const FrontEnd &front_end, std::size_t batch)
        : reader_(corpus, front_end), iface_(front_end.iface()), batch_size_(std::max<std::size_t>(batch, 1)) {}

    void Run(Throughput *out, TreeCensus *census) {
        std::vector<Utterance> batch;
        batch.reserve(batch_size_);
        while (true) {
            CostMeter meter;
            Utterance utterance;
            while (batch.size() < batch_size_ && reader_.Next(&utterance)) batch.push_back(std::move(utterance));
            // Added before the check for an empty batch, so the last read, which finds the corpus
            // at its end, is part of the cost too.
            out->tree_building += meter.Elapsed();
            if (batch.empty()) break;
            // The three steps get the same roots, so each works on the trees as the step before
            // left them.
            out->token2word += TimeStep(batch, iface_->Token2Word);
            out->word2phrase += TimeStep(batch, iface_->Word2Phrase);
            out->word2phone += TimeStep(batch, iface_->Word2Phone);
            if (census != nullptr)
                for (const Utterance &u : batch) CountTree(u.root.get(), census);
            // Destroying the utterances releases their trees, so clear() is the work timed here.
            // Without the restart the steps and the census would be counted in it.
            meter.Restart();
            batch.clear();
            out->release += meter.Elapsed();
        }
    }

  private:
    // One meter spans the whole batch, so its own overhead is paid once per step and not once per
    // utterance.
    Cost TimeStep(const std::vector<Utterance> &batch, UttStepFn step) const {
        CostMeter meter;
        for (const Utterance &u : batch) step(iface_, u.root.get());
        return meter.Elapsed();
    }

    CorpusReader reader_;
    LangInterface *iface_;
    std::size_t batch_size_;
};

// The front end as nlpda -f runs it: read an utterance, run the steps,
// let the tree go, read the next.
Cost WholePass(const Corpus &corpus, const FrontEnd &front_end, bool normalised) {
    CorpusReader reader(corpus, front_end, normalised);
    LangInterface *iface = front_end.iface();
    CostMeter meter;
    Utterance utterance;
    while (reader.Next(&utterance)) RunSteps(iface, utterance.root.get());
    // Drops a tree still held here while the meter runs; left to the end of scope, its release
    // would fall outside the cost.
    utterance = Utterance();
    return meter.Elapsed();
}

// The utterances of the corpus as nlpda -f cuts them, decoded, each with its spans.
std::vector<nlpda_tool::SpannedText> CorpusUtterances(const Corpus &corpus) {
    nlpda_tool::StringSource source(corpus.utf8, kCorpusName);
    nlpda_tool::PlainTextFramer framer(source, {}, nlpda_tool::PeriodRules::kNormaliser);
    std::vector<nlpda_tool::SpannedText> utterances;
    nlpda_tool::FramedUtterance framed;
    while (framer.Next(&framed)) {
        nlpda_tool::SpannedText text;
        // The first mark_bytes bytes are cut off before decoding, so they do not become part of
        // the text.
        nlpda_tool::DecodeUtf8(std::string_view(framed.raw.bytes).substr(framed.mark_bytes), &text.text, nullptr);
        nlpda_tool::SpanFromCharacter(&text, framed.first_char, framed.characters);
        utterances.push_back(std::move(text));
    }
    return utterances;
}

// The normaliser alone over every utterance; its census when asked for.
Cost NormalisePass(const std::vector<nlpda_tool::SpannedText> &utterances, const FrontEnd &front_end,
                   NormaliseCensus *census) {
    // The front end must have a normaliser here, since the pointer is dereferenced at once.
    nlpda_tool::normalise::Normaliser &normaliser = *front_end.normaliser();
    nlpda_tool::normalise::NormalisedText out;
    Cost cost;
    for (const nlpda_tool::SpannedText &text : utterances) {
        // A new meter for each utterance covers the Normalise call alone and keeps the census
        // below out of the sum.
        CostMeter meter;
        const bool changed = normaliser.Normalise(text, &out);
        cost += meter.Elapsed();
        if (census != nullptr) CountNormalised(front_end.iface(), text, changed, out, census);
    }
    return cost;
}

bool IsDanishWord(Item item) { return IsHasInheritAtt(item, nlpda::kLangKey, nlpda_tool::kDefaultLanguage) != 0; }

}  // namespace

std::uint64_t SegmentText(LangInterface *iface, const std::u16string &text) {
    const char16_t *all = text.c_str();
    const std::size_t size = text.size();
    std::uint64_t tokens = 0;
    std::size_t at = 0;
    while (at < size) {
        const std::int32_t legal = iface->GetLegalLen(iface, all + at);
        if (legal <= 0) {
            // A negative result is a stretch to skip: -3 moves on 3 units, and 0 moves on 1.
            // Skipped units add no tokens.
            at += legal == 0 ? 1 : Bounded(-legal, size - at);
            continue;
        }
        const std::size_t end = at + Bounded(legal, size - at);
        while (at < end) {
            TokenType type = TOKEN_OTHER;
            // GetToken is given no end, so its length is cut to the stretch: with 4 units left, a
            // length of 6 moves on 4.
            at += Bounded(iface->GetToken(iface, all + at, &type), end - at);
            ++tokens;
        }
    }
    return tokens;
}

void CountTree(Item root, TreeCensus *census) {
    const char16_t *token_tag = TokenTagName();
    const char16_t *word_tag = WordTagName();
    const char16_t *syllable_tag = SyllableTagName();
    const char16_t *phone_tag = PhoneTagName();
    ++census->utterances;
    // The walk starts after root, which is counted above as the utterance whatever its tag.
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        const char16_t *tag = item_feat_wstring(it, nlpda::kTagKey);
        if (nuv_wcscmp(tag, token_tag) == 0) {
            ++census->tokens;
        } else if (nuv_wcscmp(tag, word_tag) == 0) {
            ++census->words;
            // No daughter means the word got no syllable. Words in other languages are left out of
            // this count.
            if (item_daughter(it) == nullptr && IsDanishWord(it)) ++census->unpronounced_words;
        } else if (nuv_wcscmp(tag, syllable_tag) == 0) {
            ++census->syllables;
        } else if (nuv_wcscmp(tag, phone_tag) == 0) {
            ++census->phones;
        }
    }
}

Throughput RunThroughput(const Corpus &corpus, const FrontEnd &front_end, int repeats, std::size_t batch) {
    // Each measure keeps its own best, so the costs reported together may come from different
    // repeats and need not add up to one real pass.
    BestCost segmentation, normalise, tree_building, token2word, word2phrase, word2phone, release, whole,
        whole_without_normalisation;
    Throughput result;
    // Cut and decoded once, outside every meter, so the normalise cost holds neither framing nor
    // decoding.
    const std::vector<nlpda_tool::SpannedText> utterances = CorpusUtterances(corpus);
    for (int i = 0; i < repeats; ++i) {
        CostMeter meter;
        // Assigned and not added, so it stays the count of one pass.
        result.segmented_tokens = SegmentText(front_end.iface(), corpus.wide);
        segmentation.Add(meter.Elapsed());
        normalise.Add(NormalisePass(utterances, front_end, i == 0 ? &result.normalised : nullptr));

        Throughput staged;
        TreeCensus census;
        StagedPass(corpus, front_end, batch).Run(&staged, i == 0 ? &census : nullptr);
        // Later repeats leave their own census at zero, so copying it then would wipe the counts.
        if (i == 0) result.census = census;
        tree_building.Add(staged.tree_building);
        token2word.Add(staged.token2word);
        word2phrase.Add(staged.word2phrase);
        word2phone.Add(staged.word2phone);
        release.Add(staged.release);

        whole.Add(WholePass(corpus, front_end, true));
        whole_without_normalisation.Add(WholePass(corpus, front_end, false));
    }
    result.segmentation = segmentation.cost();
    result.normalise = normalise.cost();
    result.whole_without_normalisation = whole_without_normalisation.cost();
    result.tree_building = tree_building.cost();
    result.token2word = token2word.cost();
    result.word2phrase = word2phrase.cost();
    result.word2phone = word2phone.cost();
    result.release = release.cost();
    result.whole = whole.cost();
    return result;
}

}  // namespace nlpda_bench

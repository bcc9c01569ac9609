#include "throughput.h"

#include <algorithm>
#include <vector>

#include "input/byte_source.h"
#include "input/plain_text_reader.h"
#include "module/utterance.h"
#include "tree_features.h"

namespace nlpda_bench {
namespace {

using nlpda_tool::Utterance;

constexpr char kCorpusName[] = "corpus";

// A length the module gave, held within [1, remaining].
std::size_t Bounded(std::int32_t length, std::size_t remaining) {
    if (length <= 0) return 1;
    return std::min(static_cast<std::size_t>(length), remaining);
}

// The reader nlpda -f uses on plain text: no rules, no abbreviations.
class CorpusReader {
  public:
    CorpusReader(const Corpus &corpus, const FrontEnd &front_end)
        : source_(corpus.utf8, kCorpusName), reader_(source_, {}, front_end.builder(), nullptr) {}
    bool Next(Utterance *out) { return reader_.Next(out); }

  private:
    nlpda_tool::StringSource source_;
    nlpda_tool::PlainTextReader reader_;
};

// One pass in which every step runs over a batch of trees before the next
// step starts, each timed on its own.
class StagedPass {
  public:
    StagedPass(const Corpus &corpus, const FrontEnd &front_end, std::size_t batch)
        : reader_(corpus, front_end), iface_(front_end.iface()), batch_size_(std::max<std::size_t>(batch, 1)) {}

    void Run(Throughput *out, TreeCensus *census) {
        std::vector<Utterance> batch;
        batch.reserve(batch_size_);
        while (true) {
            CostMeter meter;
            Utterance utterance;
            while (batch.size() < batch_size_ && reader_.Next(&utterance)) batch.push_back(std::move(utterance));
            out->tree_building += meter.Elapsed();
            if (batch.empty()) break;
            out->token2word += TimeStep(batch, iface_->Token2Word);
            out->word2phrase += TimeStep(batch, iface_->Word2Phrase);
            out->word2phone += TimeStep(batch, iface_->Word2Phone);
            if (census != nullptr)
                for (const Utterance &u : batch) CountTree(u.root.get(), census);
            meter.Restart();
            batch.clear();
            out->release += meter.Elapsed();
        }
    }

  private:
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
Cost WholePass(const Corpus &corpus, const FrontEnd &front_end) {
    CorpusReader reader(corpus, front_end);
    LangInterface *iface = front_end.iface();
    CostMeter meter;
    Utterance utterance;
    while (reader.Next(&utterance)) RunSteps(iface, utterance.root.get());
    utterance = Utterance();
    return meter.Elapsed();
}

bool IsDanishWord(Item item) {
    return IsHasInheritAtt(item, nlpda::kLangKey, nlpda_tool::kDefaultLanguage) != 0;
}

}  // namespace

std::uint64_t SegmentText(LangInterface *iface, const std::u16string &text) {
    const char16_t *all = text.c_str();
    const std::size_t size = text.size();
    std::uint64_t tokens = 0;
    std::size_t at = 0;
    while (at < size) {
        const std::int32_t legal = iface->GetLegalLen(iface, all + at);
        if (legal <= 0) {
            at += legal == 0 ? 1 : Bounded(-legal, size - at);
            continue;
        }
        const std::size_t end = at + Bounded(legal, size - at);
        while (at < end) {
            TokenType type = TOKEN_OTHER;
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
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        const char16_t *tag = item_feat_wstring(it, nlpda::kTagKey);
        if (nuv_wcscmp(tag, token_tag) == 0) {
            ++census->tokens;
        } else if (nuv_wcscmp(tag, word_tag) == 0) {
            ++census->words;
            if (item_daughter(it) == nullptr && IsDanishWord(it)) ++census->unpronounced_words;
        } else if (nuv_wcscmp(tag, syllable_tag) == 0) {
            ++census->syllables;
        } else if (nuv_wcscmp(tag, phone_tag) == 0) {
            ++census->phones;
        }
    }
}

Throughput RunThroughput(const Corpus &corpus, const FrontEnd &front_end, int repeats, std::size_t batch) {
    BestCost segmentation, tree_building, token2word, word2phrase, word2phone, release, whole;
    Throughput result;
    for (int i = 0; i < repeats; ++i) {
        CostMeter meter;
        result.segmented_tokens = SegmentText(front_end.iface(), corpus.wide);
        segmentation.Add(meter.Elapsed());

        Throughput staged;
        TreeCensus census;
        StagedPass(corpus, front_end, batch).Run(&staged, i == 0 ? &census : nullptr);
        if (i == 0) result.census = census;
        tree_building.Add(staged.tree_building);
        token2word.Add(staged.token2word);
        word2phrase.Add(staged.word2phrase);
        word2phone.Add(staged.word2phone);
        release.Add(staged.release);

        whole.Add(WholePass(corpus, front_end));
    }
    result.segmentation = segmentation.cost();
    result.tree_building = tree_building.cost();
    result.token2word = token2word.cost();
    result.word2phrase = word2phrase.cost();
    result.word2phone = word2phone.cost();
    result.release = release.cost();
    result.whole = whole.cost();
    return result;
}

}  // namespace nlpda_bench

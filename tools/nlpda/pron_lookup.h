// LookupPron's answers: the lexicon files first (the word as written, then
// lower-cased), then the fallback, whose answers are kept per word. A
// fallback answer that is no valid pronunciation (more phones than the module
// builds for a word) counts as none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "g2p.h"
#include "lexicon.h"
#include "module_host.h"

namespace nlpda_tool {

// The most fallback answers kept; the cache starts afresh when full, so a
// long run over a large vocabulary stays bounded.
inline constexpr std::size_t kMaxCachedPronunciations = 1 << 16;

class PronLookup : public PronSource {
  public:
    // lexicon is borrowed; fallback is borrowed and may be null (none).
    PronLookup(const Lexicon *lexicon, G2p *fallback) : lexicon_(lexicon), fallback_(fallback) {}

    const std::string *Find(std::u16string_view word) override;

    // Where the last Find's answer came from.
    enum class Origin { kNone, kLexicon, kFallback };
    Origin last_origin() const { return last_origin_; }

  private:
    const std::optional<std::string> &Fallback(std::u16string_view word);

    const Lexicon *lexicon_;
    G2p *fallback_;
    std::unordered_map<std::u16string, std::optional<std::string>> cache_;
    Origin last_origin_ = Origin::kNone;
};

}  // namespace nlpda_tool

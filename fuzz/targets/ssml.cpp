// SPDX-License-Identifier: GPL-3.0-or-later
// The SSML reader on arbitrary input: a document that the checks refuse
// ends with an input error; one they pass becomes utterances, each of which
// goes through the module's three steps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "input/input_error.h"
#include "input/ssml_document.h"
#include "input/ssml_reader.h"
#include "module/module_host.h"
#include "module/tree_builder.h"

namespace {

// Knows every word: the same short pronunciation for each.
class EveryWord : public nlpda_tool::PronSource {
  public:
    const std::string *Find(std::u16string_view) override { return &pron_; }

  private:
    std::string pron_ = "h a:2 n ! d @ n";
};

// A few whole-word replacements, so that text goes through the replacer too.
constexpr char kRules[] = "kl.\tklokken\nnr.\tnummer\n# a comment\n\nca\tcirka\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<nlpda_tool::SsmlDocument> document;
    try {
        document = nlpda_tool::SsmlDocument::Parse(std::string(reinterpret_cast<const char *>(data), size), "fuzz");
    } catch (const nlpda_tool::InputError &) {
        return 0;
    }
    NLPDA_FUZZ_CHECK(document != nullptr);

    EveryWord lexicon;
    std::string error;
    const std::unique_ptr<nlpda_tool::ModuleHost> host = nlpda_tool::ModuleHost::Create(&lexicon, kRules, &error);
    NLPDA_FUZZ_CHECK(host != nullptr);
    LangInterface *iface = host->iface();
    const nlpda_tool::TokenTreeBuilder builder(iface);
    nlpda_tool::SsmlReader reader(*document, builder, host->replacer(), host->converter());
    reader.Read([iface](nlpda_tool::Utterance &&utterance) {
        Item root = utterance.root.get();
        NLPDA_FUZZ_CHECK(root != nullptr);
        NLPDA_FUZZ_CHECK(iface->Token2Word(iface, root) == 0);
        NLPDA_FUZZ_CHECK(iface->Word2Phrase(iface, root) == 0);
        NLPDA_FUZZ_CHECK(iface->Word2Phone(iface, root) == 0);
    });
    return 0;
}

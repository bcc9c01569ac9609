// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/utterance_worker.h"

#include "input/plain_text_reader.h"
#include "output/output_format.h"
#include "run/internal_error.h"

namespace nlpda_tool {
namespace {

// oov is handed to the lookup only when counting is on; the worker passes its own oov_, which is
// declared before lookup_ and so is destroyed after it.
std::unique_ptr<PronLookup> MakeLookup(const WorkerSettings &settings, OovList *oov) {
    std::unique_ptr<PronLookup> lookup = settings.fallback != nullptr
                                             ? std::make_unique<PronLookup>(settings.lexicon, *settings.fallback)
                                             : std::make_unique<PronLookup>(settings.lexicon, nullptr);
    if (settings.count_oov) lookup->CountUnlistedIn(oov);
    return lookup;
}

// Turns a failed creation, reported as null with a text in error, into an exception, so the
// constructor's later initialisers can use host_ without a null check.
std::unique_ptr<ModuleHost> MakeHost(PronSource *source, const char *rules) {
    std::string error;
    std::unique_ptr<ModuleHost> host = ModuleHost::Create(source, rules, &error);
    if (!host) throw InternalError(error);
    return host;
}

// Only the json output shows the source spans of the items.
SpanFeatures SpansFor(OutputFormat format) {
    return format == OutputFormat::kJson ? SpanFeatures::kWrite : SpanFeatures::kOmit;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, and
// each builds on earlier ones: lookup_ takes the address of oov_, host_ takes lookup_, and
// builder_ and normaliser_ take the interface of host_. Moving a declaration in the class can make
// one of them use a member not yet constructed.
UtteranceWorker::UtteranceWorker(const WorkerSettings &settings)
    : lookup_(MakeLookup(settings, &oov_)),
      host_(MakeHost(lookup_.get(), settings.rules)),
      builder_(host_->iface(), SpansFor(settings.format)),
      normaliser_(settings.normalise ? std::make_unique<normalise::Normaliser>(host_->iface(), host_->converter())
                                     : nullptr),
      format_(settings.format),
      ipa_(settings.ipa),
      lines_(settings.lines) {}

void UtteranceWorker::BuildPlainInto(const FramedUtterance &framed, std::string_view raw_bytes, const std::string &name,
                                     Utterance *out) {
    // The normaliser pointer is null when normalisation is off. scratch_ is overwritten by later
    // builds, so one worker can't build two utterances at the same time.
    BuildPlainUtteranceInto(framed, raw_bytes, name, builder_, host_->replacer(), &scratch_, out, normaliser_.get());
}

void UtteranceWorker::RunSteps(Utterance &utterance) const {
    LangInterface *iface = host_->iface();
    Item root = utterance.root.get();
    // The three steps run on the same root, in this order: words, then phrases, then phones.
    iface->Token2Word(iface, root);
    iface->Word2Phrase(iface, root);
    iface->Word2Phone(iface, root);
    // Taken only after the last step, so that notes from lookups in any of the three are included;
    // they are added behind the notes the utterance already has.
    for (std::string &note : lookup_->TakeNotes()) utterance.notes.push_back(std::move(note));
}

void UtteranceWorker::Render(const Utterance &utterance, LinePiece piece, std::ostream &out) const {
    const char16_t *language = host_->iface()->lang_tag;
    // piece matters only in this branch; whole utterances are written without it. The return below
    // keeps a piece from being written a second time by the second switch.
    if (lines_) {
        switch (format_) {
            case OutputFormat::kTable:
                WriteTableLinePiece(utterance, piece, language, out);
                break;
            case OutputFormat::kIpa:
                WriteIpaLinePiece(utterance, piece, language, ipa_, out);
                break;
            case OutputFormat::kJson:
                WriteJsonLinePiece(utterance, piece, ipa_, out);
                break;
        }
        return;
    }
    switch (format_) {
        case OutputFormat::kTable:
            WriteTable(utterance, language, out);
            break;
        case OutputFormat::kIpa:
            WriteIpa(utterance, language, ipa_, out);
            break;
        case OutputFormat::kJson:
            WriteJson(utterance, ipa_, out);
            break;
    }
}

}  // namespace nlpda_tool

// SPDX-License-Identifier: GPL-3.0-or-later
// `nlpda jsonl`: one request per line, one answer per request, in order.
//
// Requests (wide texts are the string's code points as UTF-16 code units;
// narrow texts are its UTF-8 bytes; null passes a null pointer):
//   {"op":"legal_len","text":S|null}                     -> {"result":N}
//   {"op":"token","text":S}                              -> {"length":N,"type":T}
//   {"op":"read","reader":R,"text":S|null,"out":O|null}  -> {"result":N,"out":O2|null}
//   {"op":"say_as","type":T|null,"text":S|null,"sep1":X|null,"sep2":Y|null,"out":O|null}
//                                                        -> {"result":N,"out":O2|null}
//   {"op":"steps","tree":TREE,"steps":[name,...],"lexicon":{word:pron,...}}
//                                                        -> {"tree":TREE2,"lookups":[word,...]}
// "out" defaults to "" (an empty CStr), "sep1" and "sep2" to null, "lexicon"
// to no entries; every other field is required. A reader name is handed to the
// converter as given, so a name it does not know answers the converter's own
// code. Step names are "token2word", "word2phrase" and "word2phone", run in
// the order given through the interface's slots.
//
// A faulty line gets {"error":"<what is wrong>"} and the stream goes on. A
// line of nothing but blanks is no request and gets no answer.
//
// What a request may take, so that its memory stays within about five times
// its line (the line, the JSON library's token and string as it reads them,
// a UTF-16 copy of a text) and a fixed part:
//   - a line of at most kMaxLineBytes; a longer one is answered with an error
//     and is not read into memory whole;
//   - at most kMaxRequestValues JSON values and keys, counted before it is parsed;
//   - no string holding U+0000, which would end the text the module reads;
//   - a text of at most kMaxConverterTextBytes for "read" and "say_as", as
//     much as an utterance of the front end holds;
//   - for "steps", at most kMaxStepsItems items that the steps could make:
//     a word for every unit of the tree's "text" and "alias" values, for
//     every word as many syllables and phones as the request's longest
//     pronunciation has phones, and two for every unit of a "ph".
#include "module/jsonl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/line_reader.h"
#include "input/sentence_splitter.h"
#include "lexicon/phone_alphabet.h"
#include "module/item_features.h"
#include "module/module_host.h"
#include "output/checked_output.h"
#include "output/tree_json.h"
#include "pron/phone_marks.h"
#include "run/exit_status.h"
#include "run/interruption.h"
#include "text/separated_fields.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

using ordered_json = nlohmann::ordered_json;

// A longer line is answered with an error and not kept in memory.
constexpr std::size_t kMaxLineBytes = std::size_t{64} << 20;
// Values and keys of one request: a tree of some tens of thousands of items.
constexpr std::size_t kMaxRequestValues = std::size_t{1} << 18;
// The text a converter reader is given, as much as an utterance holds.
constexpr std::size_t kMaxConverterTextBytes = kMaxUtteranceBytes;
// Items the steps of one request may make, some 25 MB of tree and as much
// of answer: a 16 KiB utterance of Danish text makes some 50,000.
constexpr std::size_t kMaxStepsItems = std::size_t{1} << 18;
// Brackets nest two levels per tree level ("daughters" array, node object)
// plus the request object, so the deepest tree we accept fits.
constexpr std::size_t kMaxJsonDepth = 2 * kMaxTreeDepth + 1;
// The initial room of a CStr made for "out".
constexpr std::size_t kOutCapacity = 256;

// What a faulty request is answered with.
class RequestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// ---- reading lines --------------------------------------------------------

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// What a line holds, as far as its memory goes: its deepest bracket nesting
// and its values and keys, strings excepted, the count stopping early once
// either passes its limit. A rough count: the parser judges the syntax.
struct LineShape {
    std::size_t depth = 0;
    std::size_t values = 0;
};

LineShape ShapeOf(std::string_view line, std::size_t depth_limit, std::size_t value_limit) {
    LineShape shape;
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    shape.values = 1;
    for (const char c : line) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            shape.depth = std::max(shape.depth, ++depth);
            if (shape.depth > depth_limit || ++shape.values > value_limit) return shape;
        } else if (c == '}' || c == ']') {
            if (depth > 0) --depth;
        } else if (c == ',' || c == ':') {
            if (++shape.values > value_limit) return shape;
        }
    }
    return shape;
}

// ---- request fields --------------------------------------------------------

const ordered_json *FindField(const ordered_json &request, const char *name) {
    const auto it = request.find(name);
    return it == request.end() ? nullptr : &*it;
}

const ordered_json &RequireField(const ordered_json &request, const char *name) {
    const ordered_json *field = FindField(request, name);
    if (field == nullptr) throw RequestError("missing " + Quoted(name));
    return *field;
}

// A NUL would end the text the module or the library reads.
const std::string &WithoutNul(const std::string &text, std::string_view name) {
    if (text.find('\0') != std::string::npos)
        throw RequestError(Quoted(name) + " holds U+0000, which would end the text early");
    return text;
}

const std::string &StringField(const ordered_json &request, const char *name) {
    const ordered_json &field = RequireField(request, name);
    if (!field.is_string()) throw RequestError(Quoted(name) + " must be a string");
    return WithoutNul(field.get_ref<const std::string &>(), name);
}

// What a nullable text field means when the request leaves it out.
enum class WhenAbsent { kMissing, kNull, kEmpty };

std::optional<std::string> NullableStringField(const ordered_json &request, const char *name,
                                               WhenAbsent absent = WhenAbsent::kMissing) {
    const ordered_json *field = FindField(request, name);
    if (field == nullptr) {
        if (absent == WhenAbsent::kNull) return std::nullopt;
        if (absent == WhenAbsent::kEmpty) return std::string();
        throw RequestError("missing " + Quoted(name));
    }
    if (field->is_null()) return std::nullopt;
    if (!field->is_string()) throw RequestError(Quoted(name) + " must be a string or null");
    return WithoutNul(field->get_ref<const std::string &>(), name);
}

// A text for a converter reader, which makes several words of every digit.
std::optional<std::string> ConverterTextField(const ordered_json &request, const char *name) {
    std::optional<std::string> text = NullableStringField(request, name);
    if (text && text->size() > kMaxConverterTextBytes)
        throw RequestError(Quoted(name) + " longer than " + std::to_string(kMaxConverterTextBytes) + " bytes");
    return text;
}

std::u16string Widen(const std::string &utf8, const char *name) {
    std::u16string wide;
    std::size_t bad = 0;
    if (!DecodeUtf8(utf8, &wide, &bad))
        throw RequestError(Quoted(name) + " is not UTF-8 at byte " + std::to_string(bad));
    return wide;
}

const char *NarrowOrNull(const std::optional<std::string> &text) { return text ? text->c_str() : nullptr; }

// ---- answers ---------------------------------------------------------------

// An exception text of the JSON library without its "[json.exception.…] " prefix.
std::string JsonReason(const nlohmann::json::exception &e) {
    const std::string_view what = e.what();
    const std::size_t end = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
    return RepairUtf8(what.substr(end == std::string_view::npos ? 0 : end + 2));
}

std::string Dumped(const ordered_json &answer) {
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ErrorAnswer(const std::string &message) {
    ordered_json answer = ordered_json::object();
    answer["error"] = message;
    return Dumped(answer);
}

// The output CStr of a reader: null, or a new CStr holding the given bytes.
class OutString {
  public:
    explicit OutString(const std::optional<std::string> &initial) {
        if (!initial) return;
        str_ = CStrCreate(kOutCapacity);
        if (str_ == nullptr) throw RequestError("out of memory");
        if (!initial->empty() && CStrAppend(str_, initial->c_str()) != NUV_OK) {
            CStrDestroy(str_);
            throw RequestError("out of memory");
        }
    }
    ~OutString() { CStrDestroy(str_); }
    OutString(const OutString &) = delete;
    OutString &operator=(const OutString &) = delete;

    CStr get() const { return str_; }
    // The bytes now held, as JSON text (invalid UTF-8 replaced), or null.
    ordered_json ToJson() const {
        if (str_ == nullptr) return nullptr;
        return RepairUtf8(std::string_view(CStrStr(str_), CStrLength(str_)));
    }

  private:
    CStr str_ = nullptr;
};

std::string ReaderAnswer(int result, const OutString &out) {
    ordered_json answer = ordered_json::object();
    answer["result"] = result;
    answer["out"] = out.ToJson();
    return Dumped(answer);
}

// ---- ops -------------------------------------------------------------------

std::string RunLegalLen(ModuleHost &host, const ordered_json &request) {
    const std::optional<std::string> text = NullableStringField(request, "text");
    const std::optional<std::u16string> wide =
        text ? std::optional<std::u16string>(Widen(*text, "text")) : std::nullopt;
    LangInterface *iface = host.iface();
    ordered_json answer = ordered_json::object();
    answer["result"] = iface->GetLegalLen(iface, wide ? wide->c_str() : nullptr);
    return Dumped(answer);
}

std::string RunToken(ModuleHost &host, const ordered_json &request) {
    const std::u16string text = Widen(StringField(request, "text"), "text");
    LangInterface *iface = host.iface();
    TokenType type = TOKEN_OTHER;
    const int32_t length = iface->GetToken(iface, text.c_str(), &type);
    ordered_json answer = ordered_json::object();
    answer["length"] = length;
    answer["type"] = type;
    return Dumped(answer);
}

std::string RunRead(ModuleHost &host, const ordered_json &request) {
    const std::string &reader = StringField(request, "reader");
    const std::optional<std::string> text = ConverterTextField(request, "text");
    const OutString out(NullableStringField(request, "out", WhenAbsent::kEmpty));
    const int result = HConverter_read(host.converter(), reader.c_str(), NarrowOrNull(text), out.get());
    return ReaderAnswer(result, out);
}

std::string RunSayAs(ModuleHost &host, const ordered_json &request) {
    const std::optional<std::string> type = NullableStringField(request, "type");
    const std::optional<std::string> text = ConverterTextField(request, "text");
    const std::optional<std::string> sep1 = NullableStringField(request, "sep1", WhenAbsent::kNull);
    const std::optional<std::string> sep2 = NullableStringField(request, "sep2", WhenAbsent::kNull);
    const OutString out(NullableStringField(request, "out", WhenAbsent::kEmpty));
    const int result = HConverter_sayAs(host.converter(), NarrowOrNull(type), NarrowOrNull(text), NarrowOrNull(sep1),
                                        NarrowOrNull(sep2), out.get());
    return ReaderAnswer(result, out);
}

// The lexicon of a steps request: the UTF-8 of a word's "name" to its pronunciation.
class LexiconSource final : public PronSource {
  public:
    explicit LexiconSource(std::map<std::string, std::string> entries) : entries_(std::move(entries)) {}
    const std::string *Find(std::u16string_view word) override {
        const auto it = entries_.find(EncodeUtf8(word));
        return it == entries_.end() ? nullptr : &it->second;
    }
    // The most phones the module builds for a word of this lexicon: the
    // fields of its longest pronunciation, at most kMaxPhonesPerWord.
    std::size_t MostPhones() const {
        std::size_t most = 0;
        for (const auto &[word, pron] : entries_) most = std::max(most, FieldCount(pron));
        return std::min(most, kMaxPhonesPerWord);
    }

  private:
    static std::size_t FieldCount(std::string_view pron) {
        std::size_t fields = 0;
        ForEachField(pron, nlpda::kFieldSeparators, [&](std::string_view) { return ++fields > 0; });
        return fields;
    }

    std::map<std::string, std::string> entries_;
};

LexiconSource LexiconField(const ordered_json &request) {
    std::map<std::string, std::string> entries;
    const ordered_json *field = FindField(request, "lexicon");
    if (field == nullptr) return LexiconSource(std::move(entries));
    if (!field->is_object()) throw RequestError("\"lexicon\" must be an object");
    for (const auto &[word, pron] : field->items()) {
        if (!pron.is_string()) throw RequestError("lexicon entry " + Quoted(word) + " must be a string");
        entries.emplace(WithoutNul(word, "lexicon word"),
                        WithoutNul(pron.get_ref<const std::string &>(), "lexicon entry " + Quoted(word)));
    }
    return LexiconSource(std::move(entries));
}

struct StepSlot {
    std::string_view name;
    UttStepFn LangInterface::*slot;
};

constexpr std::array kStepSlots{
    StepSlot{"token2word", &LangInterface::Token2Word},
    StepSlot{"word2phrase", &LangInterface::Word2Phrase},
    StepSlot{"word2phone", &LangInterface::Word2Phone},
};

std::vector<UttStepFn LangInterface::*> StepsField(const ordered_json &request) {
    const ordered_json &field = RequireField(request, "steps");
    if (!field.is_array()) throw RequestError("\"steps\" must be an array");
    std::vector<UttStepFn LangInterface::*> slots;
    for (const ordered_json &step : field) {
        if (!step.is_string()) throw RequestError("a step must be a string");
        const std::string &name = step.get_ref<const std::string &>();
        const auto known =
            std::find_if(kStepSlots.begin(), kStepSlots.end(), [&](const StepSlot &s) { return s.name == name; });
        if (known == kStepSlots.end()) throw RequestError("unknown step " + Quoted(name));
        slots.push_back(known->slot);
    }
    return slots;
}

// The bytes of a string feature of a tree node in JSON, 0 when it has none.
std::size_t FeatureBytes(const ordered_json &features, const char *key) {
    const auto value = features.find(key);
    return value != features.end() && value->is_string() ? value->get_ref<const std::string &>().size() : 0;
}

// The most items the steps could make of the tree in JSON: a word for every
// unit of its "text" and "alias" values (a digit is a word of its own) and,
// when the words are pronounced, a syllable and a phone for each of
// most_phones phones a word, and for every unit of a "ph". UTF-8 bytes
// count no fewer than the UTF-16 units the module reads.
std::size_t MostItemsMade(const ordered_json &tree, bool pronounced, std::size_t most_phones) {
    std::size_t words = 0;
    std::size_t ipa_units = 0;
    std::vector<const ordered_json *> pending = {&tree};
    while (!pending.empty()) {
        const ordered_json &node = *pending.back();
        pending.pop_back();
        if (!node.is_object()) continue;  // TreeFromJson says what is wrong
        if (const auto features = node.find("features"); features != node.end() && features->is_object()) {
            words += FeatureBytes(*features, kTextKey) + FeatureBytes(*features, kAliasKey);
            ipa_units += FeatureBytes(*features, kPhKey);
        }
        if (const auto daughters = node.find("daughters"); daughters != node.end() && daughters->is_array())
            for (const ordered_json &daughter : *daughters) pending.push_back(&daughter);
    }
    if (!pronounced) return words;
    return words * (1 + 2 * most_phones) + 2 * ipa_units;
}

// Lends the host a pronunciation source and records its lookups for one request.
class LendSource {
  public:
    LendSource(ModuleHost &host, PronSource *source) : host_(host) {
        host_.set_source(source);
        host_.ClearLookups();
        host_.set_record_lookups(true);
    }
    ~LendSource() {
        host_.set_record_lookups(false);
        host_.set_source(nullptr);
    }
    LendSource(const LendSource &) = delete;
    LendSource &operator=(const LendSource &) = delete;

  private:
    ModuleHost &host_;
};

std::string RunSteps(ModuleHost &host, const ordered_json &request) {
    const ordered_json &tree = RequireField(request, "tree");
    if (!tree.is_object()) throw RequestError("\"tree\" must be an object");
    const std::vector<UttStepFn LangInterface::*> slots = StepsField(request);
    LexiconSource lexicon = LexiconField(request);
    const bool pronounced = std::find(slots.begin(), slots.end(), &LangInterface::Word2Phone) != slots.end();
    if (MostItemsMade(tree, pronounced, lexicon.MostPhones()) > kMaxStepsItems)
        throw RequestError("the steps could make more than " + std::to_string(kMaxStepsItems) +
                           " items of this tree (a word for each unit of its texts and aliases, and its phones)");
    std::string error;
    const UttPtr root = TreeFromJson(tree, &error);
    if (!root) throw RequestError(error);

    LangInterface *iface = host.iface();
    {
        const LendSource lend(host, &lexicon);
        for (const auto slot : slots) {
            const UttStepFn step = iface->*slot;
            if (step == nullptr) throw RequestError("the interface lacks a step");
            step(iface, root.get());
        }
    }
    // The tree is written as it is walked, with no JSON value of it made.
    std::string answer = "{\"tree\":";
    AppendTreeJson(root.get(), &answer);
    ordered_json lookups = ordered_json::array();
    for (const std::u16string &word : host.lookups()) lookups.push_back(EncodeUtf8(word));
    host.ClearLookups();
    answer += ",\"lookups\":";
    answer += Dumped(lookups);
    answer += '}';
    return answer;
}

struct Op {
    std::string_view name;
    std::string (*run)(ModuleHost &, const ordered_json &);
};

constexpr std::array kOps{
    Op{"legal_len", RunLegalLen}, Op{"token", RunToken}, Op{"read", RunRead},
    Op{"say_as", RunSayAs},       Op{"steps", RunSteps},
};

std::string Dispatch(ModuleHost &host, const ordered_json &request) {
    if (!request.is_object()) throw RequestError("a request must be a JSON object");
    const std::string &op = StringField(request, "op");
    const auto known =
        std::find_if(kOps.begin(), kOps.end(), [&](const Op &candidate) { return candidate.name == op; });
    if (known == kOps.end()) throw RequestError("unknown op " + Quoted(op));
    return known->run(host, request);
}

// The line is let go once it is parsed: what is left of it is in the request.
std::string Answer(ModuleHost &host, std::string &&line) {
    const LineShape shape = ShapeOf(line, kMaxJsonDepth, kMaxRequestValues);
    if (shape.depth > kMaxJsonDepth)
        return ErrorAnswer("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (shape.values > kMaxRequestValues)
        return ErrorAnswer("more than " + std::to_string(kMaxRequestValues) + " JSON values and keys");
    ordered_json request;
    try {
        request = ordered_json::parse(line);
        line = std::string();
    } catch (const nlohmann::json::parse_error &e) {
        return ErrorAnswer("not JSON: parse error at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::exception &e) {
        return ErrorAnswer("not JSON: " + JsonReason(e));
    }
    try {
        return Dispatch(host, request);
    } catch (const RequestError &e) {
        return ErrorAnswer(e.what());
    } catch (const nlohmann::json::exception &e) {
        return ErrorAnswer("bad request: " + JsonReason(e));
    }
}

std::string AnswerLine(ModuleHost &host, std::string &&line, bool too_long) {
    try {
        if (too_long) return ErrorAnswer("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        return Answer(host, std::move(line));
    } catch (const std::bad_alloc &) {
        return R"({"error":"out of memory"})";
    } catch (const std::exception &e) {
        return ErrorAnswer(RepairUtf8(e.what()));
    } catch (...) {
        return R"({"error":"internal error"})";
    }
}

void AnswerEveryLine(ModuleHost &host, ByteSource &in, std::ostream &out) {
    LineReader lines(in, kMaxLineBytes);
    std::string line;
    for (LineReader::Result result; (result = lines.Next(&line)) != LineReader::Result::kEnd;) {
        const bool too_long = result == LineReader::Result::kTooLong;
        if (too_long)
            lines.SkipRest();
        else if (IsBlank(line))
            continue;
        out << AnswerLine(host, std::move(line), too_long) << '\n';
        out.flush();
        ThrowIfUnwritten(out);
        ThrowIfInterrupted();
    }
}

}  // namespace

int RunJsonl(ByteSource &in, std::ostream &out, std::ostream &err) {
    try {
        std::string error;
        const std::unique_ptr<ModuleHost> host = ModuleHost::Create(nullptr, nullptr, &error);
        if (!host) {
            err << "nlpda jsonl: " << error << '\n';
            return kExitInternal;
        }
        AnswerEveryLine(*host, in, out);
        return kExitDone;
    } catch (...) {
        const int status = ReportFailure(std::current_exception(), err);
        FlushAfterFailure(out, err);
        return status;
    }
}

int RunJsonl(std::istream &in, std::ostream &out) {
    StreamSource source(in, kStandardInputName);
    return RunJsonl(source, out, std::cerr);
}

}  // namespace nlpda_tool

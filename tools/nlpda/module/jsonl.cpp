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
#include "module/jsonl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "module/module_host.h"
#include "output/tree_json.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

using ordered_json = nlohmann::ordered_json;

// A longer line is answered with an error and not kept in memory.
constexpr std::size_t kMaxLineBytes = std::size_t{64} << 20;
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

// Reads one line without its '\n'. False at the end of the input. A line
// longer than kMaxLineBytes sets *too_long and is consumed without being kept.
bool ReadLine(std::istream &in, std::string *line, bool *too_long) {
    line->clear();
    *too_long = false;
    std::streambuf *buffer = in.rdbuf();
    if (buffer == nullptr) return false;
    bool read_any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) return read_any;
        read_any = true;
        if (c == '\n') return true;
        if (line->size() < kMaxLineBytes)
            line->push_back(static_cast<char>(c));
        else
            *too_long = true;
    }
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The deepest bracket nesting of the line, strings excepted, stopping early
// once it passes limit. A rough count: the parser judges the syntax.
std::size_t NestingDepth(std::string_view line, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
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
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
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

std::string StringField(const ordered_json &request, const char *name) {
    const ordered_json &field = RequireField(request, name);
    if (!field.is_string()) throw RequestError(Quoted(name) + " must be a string");
    return field.get<std::string>();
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
    return field->get<std::string>();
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

ordered_json ErrorAnswer(const std::string &message) {
    ordered_json answer = ordered_json::object();
    answer["error"] = message;
    return answer;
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

ordered_json ReaderAnswer(int result, const OutString &out) {
    ordered_json answer = ordered_json::object();
    answer["result"] = result;
    answer["out"] = out.ToJson();
    return answer;
}

// ---- ops -------------------------------------------------------------------

ordered_json RunLegalLen(ModuleHost &host, const ordered_json &request) {
    const std::optional<std::string> text = NullableStringField(request, "text");
    const std::optional<std::u16string> wide =
        text ? std::optional<std::u16string>(Widen(*text, "text")) : std::nullopt;
    LangInterface *iface = host.iface();
    ordered_json answer = ordered_json::object();
    answer["result"] = iface->GetLegalLen(iface, wide ? wide->c_str() : nullptr);
    return answer;
}

ordered_json RunToken(ModuleHost &host, const ordered_json &request) {
    const std::u16string text = Widen(StringField(request, "text"), "text");
    LangInterface *iface = host.iface();
    TokenType type = TOKEN_OTHER;
    const int32_t length = iface->GetToken(iface, text.c_str(), &type);
    ordered_json answer = ordered_json::object();
    answer["length"] = length;
    answer["type"] = type;
    return answer;
}

ordered_json RunRead(ModuleHost &host, const ordered_json &request) {
    const std::string reader = StringField(request, "reader");
    const std::optional<std::string> text = NullableStringField(request, "text");
    const OutString out(NullableStringField(request, "out", WhenAbsent::kEmpty));
    const int result = HConverter_read(host.converter(), reader.c_str(), NarrowOrNull(text), out.get());
    return ReaderAnswer(result, out);
}

ordered_json RunSayAs(ModuleHost &host, const ordered_json &request) {
    const std::optional<std::string> type = NullableStringField(request, "type");
    const std::optional<std::string> text = NullableStringField(request, "text");
    const std::optional<std::string> sep1 = NullableStringField(request, "sep1", WhenAbsent::kNull);
    const std::optional<std::string> sep2 = NullableStringField(request, "sep2", WhenAbsent::kNull);
    const OutString out(NullableStringField(request, "out", WhenAbsent::kEmpty));
    const int result = HConverter_sayAs(host.converter(), NarrowOrNull(type), NarrowOrNull(text),
                                        NarrowOrNull(sep1), NarrowOrNull(sep2), out.get());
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

  private:
    std::map<std::string, std::string> entries_;
};

LexiconSource LexiconField(const ordered_json &request) {
    std::map<std::string, std::string> entries;
    const ordered_json *field = FindField(request, "lexicon");
    if (field == nullptr) return LexiconSource(std::move(entries));
    if (!field->is_object()) throw RequestError("\"lexicon\" must be an object");
    for (const auto &[word, pron] : field->items()) {
        if (!pron.is_string()) throw RequestError("lexicon entry " + Quoted(word) + " must be a string");
        entries.emplace(word, pron.get<std::string>());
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
        const auto known = std::find_if(kStepSlots.begin(), kStepSlots.end(),
                                        [&](const StepSlot &s) { return s.name == name; });
        if (known == kStepSlots.end()) throw RequestError("unknown step " + Quoted(name));
        slots.push_back(known->slot);
    }
    return slots;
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

ordered_json RunSteps(ModuleHost &host, const ordered_json &request) {
    const ordered_json &tree = RequireField(request, "tree");
    if (!tree.is_object()) throw RequestError("\"tree\" must be an object");
    const std::vector<UttStepFn LangInterface::*> slots = StepsField(request);
    LexiconSource lexicon = LexiconField(request);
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
    ordered_json answer = ordered_json::object();
    answer["tree"] = TreeToJson(root.get());
    ordered_json lookups = ordered_json::array();
    for (const std::u16string &word : host.lookups()) lookups.push_back(EncodeUtf8(word));
    host.ClearLookups();
    answer["lookups"] = std::move(lookups);
    return answer;
}

struct Op {
    std::string_view name;
    ordered_json (*run)(ModuleHost &, const ordered_json &);
};

constexpr std::array kOps{
    Op{"legal_len", RunLegalLen}, Op{"token", RunToken}, Op{"read", RunRead},
    Op{"say_as", RunSayAs},       Op{"steps", RunSteps},
};

ordered_json Dispatch(ModuleHost &host, const ordered_json &request) {
    if (!request.is_object()) throw RequestError("a request must be a JSON object");
    const std::string op = StringField(request, "op");
    const auto known =
        std::find_if(kOps.begin(), kOps.end(), [&](const Op &candidate) { return candidate.name == op; });
    if (known == kOps.end()) throw RequestError("unknown op " + Quoted(op));
    return known->run(host, request);
}

ordered_json Answer(ModuleHost &host, const std::string &line) {
    if (NestingDepth(line, kMaxJsonDepth) > kMaxJsonDepth)
        return ErrorAnswer("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    ordered_json request;
    try {
        request = ordered_json::parse(line);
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

std::string AnswerLine(ModuleHost &host, const std::string &line, bool too_long) {
    try {
        const ordered_json answer = too_long ? ErrorAnswer("line longer than " + std::to_string(kMaxLineBytes) +
                                                           " bytes")
                                             : Answer(host, line);
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::bad_alloc &) {
        return R"({"error":"out of memory"})";
    } catch (const std::exception &e) {
        return ErrorAnswer(RepairUtf8(e.what())).dump();
    } catch (...) {
        return R"({"error":"internal error"})";
    }
}

}  // namespace

int RunJsonl(std::istream &in, std::ostream &out) {
    std::string error;
    const std::unique_ptr<ModuleHost> host = ModuleHost::Create(nullptr, nullptr, &error);
    if (!host) {
        std::cerr << "nlpda jsonl: " << error << '\n';
        return 1;
    }
    std::string line;
    bool too_long = false;
    while (ReadLine(in, &line, &too_long)) {
        if (!too_long && IsBlank(line)) continue;
        out << AnswerLine(*host, line, too_long) << '\n';
        out.flush();
    }
    return 0;
}

}  // namespace nlpda_tool

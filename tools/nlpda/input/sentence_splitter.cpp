// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/sentence_splitter.h"

#include <array>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "input/read_block.h"
#include "normalise/sentence_ends.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kTerminals = ".!?";
static_assert(kTerminals.size() == 3, "the block scan tests each terminal");
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kLineBlanks = " \t\r";
constexpr char kPeriod = '.';
constexpr char kLineFeed = '\n';
// Closing brackets and quotes that may stand between a sentence end and the
// white space after it: ASCII, then » « ” “ ’ in UTF-8 (Danish quotes
// either way round, and „…“).
constexpr std::string_view kAsciiClosers = ")]}\"'";
constexpr std::array<std::string_view, 5> kUtf8Closers = {"\xC2\xBB", "\xC2\xAB", "\xE2\x80\x9D", "\xE2\x80\x9C",
                                                          "\xE2\x80\x99"};
// The Latin-1 small letters ß..ÿ (but ÷) are C3 9F..C3 BF in UTF-8.
constexpr unsigned char kLatin1Lead = 0xC3;
constexpr unsigned char kFirstSmallTrail = 0x9F;
constexpr unsigned char kLastSmallTrail = 0xBF;
constexpr unsigned char kDivisionTrail = 0xB7;
constexpr unsigned char kFirstNonAscii = 0x80;

// The splitter asks of nearly every byte whether it is in one of a few
// sets, so each set is a table indexed by the byte rather than a search.
constexpr std::size_t kByteValues = 256;
using ByteSet = std::array<bool, kByteValues>;
constexpr ByteSet MakeByteSet(std::string_view members) {
    ByteSet set{};
    for (const char c : members) set[static_cast<unsigned char>(c)] = true;
    return set;
}
constexpr ByteSet kTerminalSet = MakeByteSet(kTerminals);
constexpr ByteSet kWhiteSpaceSet = MakeByteSet(kWhiteSpace);
constexpr ByteSet kLineBlankSet = MakeByteSet(kLineBlanks);
constexpr ByteSet kAsciiCloserSet = MakeByteSet(kAsciiClosers);
// What may end an utterance: a terminal or a line feed.
constexpr ByteSet MakeCutCandidates() {
    ByteSet set = kTerminalSet;
    set[static_cast<unsigned char>(kLineFeed)] = true;
    return set;
}
constexpr ByteSet kCutCandidates = MakeCutCandidates();

bool IsIn(const ByteSet &set, char c) { return set[static_cast<unsigned char>(c)]; }
bool MayCut(char c) { return IsIn(kCutCandidates, c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A byte of a letter or digit, for the whole-word test: ASCII letters and
// digits, and every byte of a non-ASCII character.
bool IsWordByte(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= kFirstNonAscii;
}

// Whether the word at the start of bytes opens with a small letter or a
// digit, so that a period after a number before it is an ordinal's: 0-9,
// a-z, or a Latin-1 small letter ß-ÿ but ÷ («3. maj», «5. ærø»). The cutter's
// own test, by bytes and wider than the module's letter class: it asks only
// whether the word is capitalised. A Latin-1 lead byte without its second
// byte is neither.
bool StartsWithSmallLetterOrDigit(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    if (first == kLatin1Lead) {
        if (bytes.size() < 2) return false;
        const auto second = static_cast<unsigned char>(bytes[1]);
        return second >= kFirstSmallTrail && second <= kLastSmallTrail && second != kDivisionTrail;
    }
    return IsDigit(bytes.front()) || (first >= 'a' && first <= 'z');
}

// The first bytes of a UTF-8 closer whose rest is still to be read.
bool IsPartialCloser(std::string_view tail) {
    for (std::string_view closer : kUtf8Closers)
        if (tail.size() < closer.size() && closer.starts_with(tail)) return true;
    return false;
}

#if defined(__SSE2__)
// Sentence ends are some tens of bytes apart, and the search for the next
// one runs over every byte of the input: sixteen bytes are tested a step
// against the four bytes that may end an utterance (kTerminals and the
// line feed).
constexpr std::size_t kScanBlock = 16;

// The offset in bytes of the first candidate in the block at, or kScanBlock.
std::size_t CandidateInBlock(const char *at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(kTerminals[0])),
                                                   _mm_cmpeq_epi8(block, _mm_set1_epi8(kTerminals[1]))),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(kTerminals[2])),
                                                   _mm_cmpeq_epi8(block, _mm_set1_epi8(kLineFeed))));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
    return mask == 0 ? kScanBlock : static_cast<std::size_t>(__builtin_ctz(mask));
}

// Whole blocks first; what is left is tested a byte at a time.
std::size_t ScanWholeBlocks(std::string_view bytes, std::size_t at) {
    for (; bytes.size() - at >= kScanBlock; at += kScanBlock) {
        const std::size_t found = CandidateInBlock(bytes.data() + at);
        if (found != kScanBlock) return at + found;
    }
    return at;
}
#else
std::size_t ScanWholeBlocks(std::string_view, std::size_t at) { return at; }
#endif

}  // namespace

std::size_t FindCutCandidate(std::string_view bytes, std::size_t from) {
    std::size_t at = from < bytes.size() ? ScanWholeBlocks(bytes, from) : bytes.size();
    while (at < bytes.size() && !MayCut(bytes[at])) ++at;
    return at;
}

bool SentenceSplitter::Next(RawUtterance *out) {
    for (;;) {
        if (!cut_) cut_ = FindCut();
        if (cut_) {
            Emit(*cut_, out);
            return true;
        }
        if (end_of_input_) {
            if (Pending() == 0) return false;
            Emit(buffer_.size(), out);
            return true;
        }
        if (Pending() >= kMaxUtteranceBytes) {
            Emit(ForcedCut(), out);
            return true;
        }
        Fill();
    }
}

bool SentenceSplitter::AnswersWithoutReading() {
    if (!cut_) cut_ = FindCut();
    return cut_ || end_of_input_ || Pending() >= kMaxUtteranceBytes;
}

std::optional<std::size_t> SentenceSplitter::FindCut() {
    const std::string_view bytes(buffer_);
    for (std::size_t at = FindCutCandidate(bytes, scan_); at < bytes.size(); at = FindCutCandidate(bytes, at + 1)) {
        const char c = bytes[at];
        const Verdict verdict = c == kLineFeed ? JudgeLineFeed(at) : JudgeTerminal(at);
        if (verdict.kind == Verdict::kNeedMore) {
            scan_ = at;
            return std::nullopt;
        }
        if (verdict.kind == Verdict::kCut) return verdict.position;
        at = verdict.position - 1;  // the scan goes on from verdict.position
    }
    scan_ = buffer_.size();
    return std::nullopt;
}

SentenceSplitter::Verdict SentenceSplitter::JudgeTerminal(std::size_t at) const {
    std::size_t run_end = at;
    while (run_end < buffer_.size() && IsIn(kTerminalSet, buffer_[run_end])) ++run_end;
    const std::size_t end = ClosersEnd(run_end);
    if (end == buffer_.size() || IsPartialCloser(std::string_view(buffer_).substr(end))) {
        if (end_of_input_) return {end == buffer_.size() ? Verdict::kCut : Verdict::kNoCut, end};
        return {Verdict::kNeedMore, 0};
    }
    if (!IsIn(kWhiteSpaceSet, buffer_[end])) return {Verdict::kNoCut, run_end};
    const bool lone_period = run_end == at + 1 && buffer_[at] == kPeriod && end == run_end;
    if (lone_period) {
        if (EndsWithAbbreviation(run_end)) return {Verdict::kNoCut, run_end};
        if (period_rules_ == PeriodRules::kNormaliser) return JudgeByNormaliser(at, end);
        if (at > start_ && IsDigit(buffer_[at - 1])) return JudgeAfterNumber(at, end);
    }
    return {Verdict::kCut, end};
}

// A period after a number is an ordinal's when the next word starts with a
// small letter or a digit.
SentenceSplitter::Verdict SentenceSplitter::JudgeAfterNumber(std::size_t period, std::size_t after) const {
    std::size_t next = after;
    while (next < buffer_.size() && IsIn(kWhiteSpaceSet, buffer_[next])) ++next;
    if (next + 1 >= buffer_.size() && !end_of_input_) return {Verdict::kNeedMore, 0};
    if (next == buffer_.size()) return {Verdict::kCut, after};
    if (StartsWithSmallLetterOrDigit(std::string_view(buffer_).substr(next))) return {Verdict::kNoCut, period + 1};
    return {Verdict::kCut, after};
}

// The normaliser answers from the word before the period and enough of the
// word after it.
SentenceSplitter::Verdict SentenceSplitter::JudgeByNormaliser(std::size_t period, std::size_t after) const {
    const std::string_view before(buffer_.data() + start_, period - start_);
    if (!normalise::PeriodDependsOnNextWord(before)) {
        if (normalise::PeriodMayEndSentence(before, {})) return {Verdict::kCut, after};
        return {Verdict::kNoCut, period + 1};
    }
    std::size_t next = after;
    while (next < buffer_.size() && IsIn(kWhiteSpaceSet, buffer_[next])) ++next;
    const std::string_view following = std::string_view(buffer_).substr(next, normalise::kPeriodLookahead);
    const bool word_ends = following.find_first_of(kWhiteSpace) != std::string_view::npos;
    if (!end_of_input_ && (next == buffer_.size() || (following.size() < normalise::kPeriodLookahead && !word_ends)))
        return {Verdict::kNeedMore, 0};
    if (normalise::PeriodMayEndSentence(before, following)) return {Verdict::kCut, after};
    return {Verdict::kNoCut, period + 1};
}

// A blank line ends the utterance before it.
SentenceSplitter::Verdict SentenceSplitter::JudgeLineFeed(std::size_t at) const {
    std::size_t next = at + 1;
    while (next < buffer_.size() && IsIn(kLineBlankSet, buffer_[next])) ++next;
    if (next == buffer_.size()) {
        if (end_of_input_) return {Verdict::kNoCut, next};
        return {Verdict::kNeedMore, 0};
    }
    if (buffer_[next] == kLineFeed) return {Verdict::kCut, at + 1};
    return {Verdict::kNoCut, at + 1};
}

bool SentenceSplitter::EndsWithAbbreviation(std::size_t end) const {
    const std::string_view before(buffer_.data() + start_, end - start_);
    for (const std::string &abbreviation : abbreviations_) {
        if (abbreviation.empty() || !before.ends_with(abbreviation)) continue;
        const std::size_t start = end - abbreviation.size();
        if (start == start_ || !IsWordByte(abbreviation.front()) || !IsWordByte(buffer_[start - 1])) return true;
    }
    return false;
}

std::size_t SentenceSplitter::ClosersEnd(std::size_t at) const {
    const std::string_view text(buffer_);
    for (;;) {
        if (at < text.size() && IsIn(kAsciiCloserSet, text[at])) {
            ++at;
            continue;
        }
        bool found = false;
        for (std::string_view closer : kUtf8Closers) {
            if (text.substr(at).starts_with(closer)) {
                at += closer.size();
                found = true;
                break;
            }
        }
        if (!found) return at;
    }
}

std::size_t ForcedCutLength(std::string_view pending) {
    const std::string_view head = pending.substr(0, kMaxUtteranceBytes);
    const std::size_t blank = head.find_last_of(kWhiteSpace);
    if (blank != std::string_view::npos) return blank + 1;
    std::size_t cut = kMaxUtteranceBytes;
    while (cut > 0 && cut < pending.size() && !StartsCharacter(static_cast<unsigned char>(pending[cut]))) --cut;
    return cut == 0 ? kMaxUtteranceBytes : cut;
}

std::size_t SentenceSplitter::ForcedCut() const {
    return start_ + ForcedCutLength(std::string_view(buffer_).substr(start_));
}

// Hands out buffer_[start_, end) without moving what follows.
void SentenceSplitter::Emit(std::size_t end, RawUtterance *out) {
    const std::size_t length = end - start_;
    out->bytes.assign(buffer_, start_, length);
    out->byte_offset = start_offset_;
    start_offset_ += length;
    start_ = end;
    scan_ = start_;
    cut_.reset();
}

void SentenceSplitter::Fill() {
    const std::size_t start = start_;
    const std::size_t got = ReadNextBlock(source_, &buffer_, &start_);
    scan_ -= start - start_;
    bytes_read_ += got;
    if (got == 0) end_of_input_ = true;
}

}  // namespace nlpda_tool

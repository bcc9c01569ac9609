// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/output_builder.h"

#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kRoomShare = 4;  // a quarter more than the input
constexpr std::size_t kRoomSlack = 64;

// Marks after which a word follows with no blank: «(tre», «“tre».
constexpr std::u16string_view kOpeners = u"([{\"'‘“«„";

bool IsOpener(char16_t unit) { return kOpeners.find(unit) != std::u16string_view::npos; }

// Appends the spans of count units counted from offset on, and count
// copies of one span: loops over the vector's own memory, with the span in
// registers (the vector's general fill copied it through the stack a unit
// at a time, and stalled on each copy).
void AppendCountedSpans(std::vector<SourceSpan> *spans, std::uint64_t offset, std::size_t count) {
    const std::size_t first = spans->size();
    spans->resize(first + count);
    SourceSpan *const out = spans->data() + first;
    for (std::size_t i = 0; i < count; ++i) out[i] = {offset + i, 1};
}

void AppendSpans(std::vector<SourceSpan> *spans, SourceSpan span, std::size_t count) {
    const std::size_t first = spans->size();
    spans->resize(first + count);
    SourceSpan *const out = spans->data() + first;
    for (std::size_t i = 0; i < count; ++i) out[i] = span;
}

}  // namespace

bool EndsWord(char16_t unit) { return IsAsciiDigit(unit) || IsLetterUnit(unit); }

OutputBuilder::OutputBuilder(const SpannedText &in, NormalisedText *out) : in_(in), out_(out) {
    out_->text.text.clear();
    out_->text.spans.clear();
    out_->text.counted_from.reset();
    out_->readings.clear();
}

// Room for the copy and some words more, taken when the first replacement
// is made: text that needs none is never copied.
void OutputBuilder::Reserve() {
    const std::size_t room = in_.text.size() + in_.text.size() / kRoomShare + kRoomSlack;
    out_->text.text.reserve(room);
    out_->text.spans.reserve(room);
}

void OutputBuilder::Put(char16_t unit, SourceSpan span) {
    out_->text.text.push_back(unit);
    out_->text.spans.push_back(span);
}

void OutputBuilder::CopyTo(std::size_t end) {
    if (copied_ >= end) return;
    if (blank_after_ && EndsWord(in_.text[copied_]) && !out_->text.text.empty() && EndsWord(out_->text.text.back()))
        Put(u' ', SpanOf(in_, copied_, copied_));
    blank_after_ = false;
    out_->text.text.append(in_.text, copied_, end - copied_);
    std::vector<SourceSpan> &spans = out_->text.spans;
    if (in_.counted_from) {
        AppendCountedSpans(&spans, *in_.counted_from + copied_, end - copied_);
    } else {
        spans.insert(spans.end(), in_.spans.begin() + static_cast<std::ptrdiff_t>(copied_),
                     in_.spans.begin() + static_cast<std::ptrdiff_t>(end));
    }
    copied_ = end;
}

void OutputBuilder::Begin(std::size_t begin) {
    if (!replaced_) Reserve();
    CopyTo(begin);
    blank_after_ = false;
    begin_ = begin;
    reading_out_ = out_->text.text.size();
    replaced_ = true;
}

void OutputBuilder::Words(std::u16string_view words, std::size_t begin, std::size_t end) {
    if (words.empty()) return;
    const SourceSpan span = SpanOf(in_, begin, end);
    const std::u16string &text = out_->text.text;
    if (!text.empty() && !IsBlankUnit(text.back()) && !IsOpener(text.back()) && words.front() != u' ')
        Put(u' ', SpanOf(in_, begin, begin));
    PutAll(words, span);
    blank_after_ = true;
}

void OutputBuilder::Units(std::u16string_view units, std::size_t begin, std::size_t end) {
    PutAll(units, SpanOf(in_, begin, end));
    blank_after_ = false;
}

void OutputBuilder::PutAll(std::u16string_view units, SourceSpan span) {
    out_->text.text.append(units);
    AppendSpans(&out_->text.spans, span, units.size());
}

void OutputBuilder::End(std::size_t end, Reading reading) {
    ReadingMark mark;
    mark.out_begin = reading_out_;
    mark.out_end = out_->text.text.size();
    mark.in_begin = begin_;
    mark.in_end = end;
    mark.reading = reading;
    mark.written.assign(in_.text, begin_, end - begin_);
    out_->readings.push_back(std::move(mark));
    copied_ = end;
}

void OutputBuilder::EndUnnoted(std::size_t end) { copied_ = end; }

bool OutputBuilder::Finish() {
    if (!replaced_) return false;
    CopyTo(in_.text.size());
    return true;
}

}  // namespace nlpda_tool::normalise

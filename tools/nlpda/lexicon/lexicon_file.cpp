// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon_file.h"

#include <string_view>

#include "input/input_error.h"
#include "input/line_reader.h"
#include "lexicon/phone_alphabet.h"
#include "text/entry_lines.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Cuts kBlanks from both ends and leaves those inside; text of nothing but blanks gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// One "word<TAB>pronunciation" line, already known not to be blank or a comment.
void AddEntry(std::string_view line, const std::string &name, std::uint64_t number, Lexicon *lexicon) {
    // Throws, so each check below can rely on the ones before it having passed.
    auto fail = [&](const std::string &why) { throw InputError(name, number, 0, why); };
    const std::size_t tab = line.find(kColumnSeparator);
    if (tab == std::string_view::npos) fail("expected \"word<TAB>pronunciation\"");
    std::string_view pron_column = line.substr(tab + 1);
    // A third column is a comment (--oov writes "# count" there).
    if (const std::size_t third = pron_column.find(kColumnSeparator); third != std::string_view::npos) {
        // Only the start of the third column is tested, so further TABs after the '#' belong to
        // the comment.
        if (!Trimmed(pron_column.substr(third + 1)).starts_with(kCommentMark))
            fail("more than one TAB (a third column is a comment, starting with '#')");
        pron_column = pron_column.substr(0, third);
    }
    // The word is not trimmed, unlike the pronunciation: a blank beside it is refused below
    // instead of being dropped.
    const std::string_view word = line.substr(0, tab);
    const std::string_view pron = Trimmed(pron_column);
    if (word.empty()) fail("empty word");
    if (word.find_first_of(kWhiteSpace) != std::string_view::npos) fail("white space in the word");
    std::u16string wide;
    std::size_t bad = 0;
    // The offset counts from zero and the message from one, so a fault in the first byte is
    // reported as byte 1.
    if (!DecodeUtf8(word, &wide, &bad)) fail("invalid UTF-8 in the word at byte " + std::to_string(bad + 1));
    std::string why;
    // Only the word has been decoded, so pronunciation bytes quoted in the reason might not be
    // valid UTF-8; the message is repaired before it is thrown.
    if (!IsValidPronunciation(pron, &why)) fail("bad pronunciation: " + RepairUtf8(why));
    lexicon->Add(std::move(wide), std::string(pron));
}

}  // namespace

// Entries go into the lexicon as their lines are read. When a bad line throws, those from the
// lines before it stay, so a caller that catches the error holds a partly loaded lexicon.
void LoadLexicon(ByteSource &source, Lexicon *lexicon) {
    LineReader lines(source, kMaxLexiconLineBytes);
    std::string line;
    for (LineReader::Result result; (result = lines.Next(&line)) != LineReader::Result::kEnd;) {
        const std::uint64_t number = lines.line_number();
        // Comes before the length check, so a NUL found in an overlong line is what gets reported.
        RefuseNul(line, source.name(), number);
        if (result == LineReader::Result::kTooLong)
            throw InputError(LocatedMessage(source.name(), number, 0,
                                            "line longer than " + std::to_string(kMaxLexiconLineBytes) + " bytes"));
        const std::string_view text = EntryText(line, number);
        // Empty text means the line has no entry, which is what lets AddEntry treat a missing TAB
        // as an error.
        if (!text.empty()) AddEntry(text, source.name(), number, lexicon);
    }
}

void LoadLexicon(std::istream &in, const std::string &name, Lexicon *lexicon) {
    StreamSource source(in, name);
    LoadLexicon(source, lexicon);
}

void LoadLexiconFile(const std::string &path, Lexicon *lexicon) {
    FileSource source = FileSource::Open(path);
    LoadLexicon(source, lexicon);
}

}  // namespace nlpda_tool

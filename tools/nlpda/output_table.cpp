// --format table: a heading line per utterance, then one row per word:
//   word  flag  delay  break  syllables
// delay shows the break's time after a colon ("break:500ms"); syllables are
// the phone names run together, each syllable followed by its tone in
// brackets and joined by "."; "-" marks an empty cell. A word the lexicon
// has no pronunciation for shows "(no pronunciation)", text of another
// language "(xml:lang LANG)".
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "output_format.h"
#include "spoken_units.h"
#include "text_width.h"

namespace nlpda_tool {
namespace {

constexpr char kEmptyCell[] = "-";
constexpr char kColumnGap[] = "  ";
constexpr std::size_t kColumns = 5;
using Cells = std::array<std::string, kColumns>;
using Widths = std::array<std::size_t, kColumns>;
const Cells kHeadings = {"word", "flag", "delay", "break", "syllables"};

// A row's cells and the columns each takes, measured once: the widths pick
// the table's column widths and then the padding of the row.
struct Row {
    Cells cells;
    Widths widths;
};

Row Measured(Cells cells) {
    Row row{std::move(cells), {}};
    for (std::size_t column = 0; column < kColumns; ++column) row.widths[column] = DisplayWidth(row.cells[column]);
    return row;
}

std::string OrEmptyMark(const std::string &cell) { return cell.empty() ? kEmptyCell : cell; }

std::string SyllableCell(const SpokenUnit &unit) {
    if (unit.foreign) return "(xml:lang " + unit.language + ")";
    if (unit.syllables.empty()) return "(no pronunciation)";
    std::string cell;
    for (const Syllable &syllable : unit.syllables) {
        if (!cell.empty()) cell += '.';
        cell += syllable.phones;
        cell += '(';
        cell += syllable.tone;
        cell += ')';
    }
    return cell;
}

Row RowOf(const SpokenUnit &unit) {
    std::string delay = unit.delay;
    if (!unit.time.empty()) delay += ":" + unit.time;
    return Measured({unit.text, OrEmptyMark(unit.flag), OrEmptyMark(delay), OrEmptyMark(unit.brk), SyllableCell(unit)});
}

// Appends the row to *text, every cell but the last padded to its column.
void AppendRow(const Row &row, const Widths &widths, std::string *text) {
    for (std::size_t column = 0; column < kColumns; ++column) {
        *text += row.cells[column];
        if (column + 1 == kColumns) break;
        text->append(widths[column] - row.widths[column], ' ');
        *text += kColumnGap;
    }
    *text += '\n';
}

}  // namespace

// The table is put together in one string and written at once: the stream
// then takes one write per utterance rather than several per cell.
void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out) {
    std::vector<Row> rows;
    for (const SpokenUnit &unit : CollectSpokenUnits(utterance.root.get(), module_language))
        rows.push_back(RowOf(unit));
    out << "# " << utterance.number << ": " << OneLine(utterance.text) << '\n';
    if (rows.empty()) {
        out << "(no words)\n\n";
        return;
    }
    const Row headings = Measured(kHeadings);
    Widths widths = headings.widths;
    for (const Row &row : rows)
        for (std::size_t column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], row.widths[column]);
    std::string text;
    AppendRow(headings, widths, &text);
    for (const Row &row : rows) AppendRow(row, widths, &text);
    text += '\n';
    out << text;
}

}  // namespace nlpda_tool

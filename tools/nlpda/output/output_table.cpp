// SPDX-License-Identifier: GPL-3.0-or-later
// --format table: a heading line per utterance, then one row per word:
//   word  flag  delay  break  syllables
// delay shows the break's time after a colon ("break:500ms"); syllables are
// the phone names run together, each syllable followed by its tone in
// brackets and joined by "."; "-" marks an empty cell. A word the lexicon
// has no pronunciation for shows "(no pronunciation)", text of another
// language "(xml:lang LANG)". A cell of the first four columns wider than
// kMaxTableCellColumns is cut to one column less and ends in kCutMark.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_format.h"
#include "output/spoken_units.h"
#include "output/text_width.h"

namespace nlpda_tool {
namespace {

constexpr char kEmptyCell[] = "-";
constexpr char kColumnGap[] = "  ";
constexpr std::size_t kColumns = 5;
using Widths = std::array<std::size_t, kColumns>;
constexpr std::array<std::string_view, kColumns> kHeadings = {"word", "flag", "delay", "break", "syllables"};
// The columns whose empty cell shows kEmptyCell: flag, delay and break.
constexpr std::array<bool, kColumns> kMarksEmpty = {false, true, true, true, false};

// A row's cells as stretches of the table's one buffer of cell bytes, and
// the columns each takes, measured once: the widths pick the table's column
// widths and then the padding of the row. The cells of every row are
// written straight into the one buffer, so a row costs no string of its own.
struct Row {
    std::array<std::size_t, kColumns + 1> bounds;  // cell c is bytes [bounds[c], bounds[c + 1])
    Widths widths;
};

struct Table {
    std::string cells;
    std::vector<Row> rows;  // the headings first

    std::string_view Cell(const Row &row, std::size_t column) const {
        return std::string_view(cells).substr(row.bounds[column], row.bounds[column + 1] - row.bounds[column]);
    }
};

// Cuts the cell that starts at start, the last in table->cells, to fit
// kMaxTableCellColumns with the mark.
void CutCell(std::size_t start, Table *table, std::size_t *width) {
    const std::string_view cell = std::string_view(table->cells).substr(start);
    table->cells.resize(start + PrefixWithinWidth(cell, kMaxTableCellColumns - 1));
    table->cells += kCutMark;
    *width = kMaxTableCellColumns;
}

// Adds a row whose cells write_cell(column) appends to table->cells.
template <typename WriteCell>
void AddRow(Table *table, WriteCell write_cell) {
    Row row{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        const std::size_t start = table->cells.size();
        row.bounds[column] = start;
        write_cell(column, &table->cells);
        if (kMarksEmpty[column] && table->cells.size() == start) table->cells += kEmptyCell;
        row.widths[column] = DisplayWidth(std::string_view(table->cells).substr(start));
        if (column + 1 < kColumns && row.widths[column] > kMaxTableCellColumns)
            CutCell(start, table, &row.widths[column]);
    }
    row.bounds[kColumns] = table->cells.size();
    table->rows.push_back(row);
}

void AppendSyllableCell(const SpokenUnit &unit, std::string *cell) {
    if (unit.foreign) {
        *cell += "(xml:lang ";
        *cell += unit.language;
        *cell += ')';
        return;
    }
    if (unit.syllable_count == 0) {
        *cell += "(no pronunciation)";
        return;
    }
    const std::size_t start = cell->size();
    for (const Syllable &syllable : unit.Syllables()) {
        if (cell->size() > start) *cell += '.';  // after what the cell has written so far
        *cell += syllable.phones;
        *cell += '(';
        *cell += syllable.tone;
        *cell += ')';
    }
}

void AppendUnitCell(const SpokenUnit &unit, std::size_t column, std::string *cell) {
    switch (column) {
        case 0:
            *cell += unit.text;
            break;
        case 1:
            *cell += unit.flag;
            break;
        case 2:
            *cell += unit.delay;
            if (!unit.time.empty()) {
                *cell += ':';
                *cell += unit.time;
            }
            break;
        case 3:
            *cell += unit.brk;
            break;
        default:
            AppendSyllableCell(unit, cell);
            break;
    }
}

// The bytes of the row as AppendRow lays it out: its cells, the padding and
// gap after every cell but the last, and its end of line.
std::size_t RowBytes(const Row &row, const Widths &widths) {
    std::size_t bytes = row.bounds[kColumns] - row.bounds[0] + sizeof '\n';
    for (std::size_t column = 0; column + 1 < kColumns; ++column)
        bytes += widths[column] - row.widths[column] + (sizeof kColumnGap - 1);
    return bytes;
}

// Appends the row to *text, every cell but the last padded to its column.
void AppendRow(const Table &table, const Row &row, const Widths &widths, std::string *text) {
    for (std::size_t column = 0; column < kColumns; ++column) {
        *text += table.Cell(row, column);
        if (column + 1 == kColumns) break;
        text->append(widths[column] - row.widths[column], ' ');
        *text += kColumnGap;
    }
    *text += '\n';
}

// What of a block an utterance writes: the heading "# N: text" and the
// column headings when it opens it, the blank line when it closes it. An
// utterance is a whole block; a piece of a line (--lines) is part of one.
struct BlockPart {
    bool opens = true;
    bool closes = true;
};

// The table is put together in one string, its room reserved once, and
// written at once: the stream then takes one write per utterance rather than
// several per cell.
void WriteTableBlock(const Utterance &utterance, const char16_t *module_language, BlockPart part, std::ostream &out) {
    Table table;
    if (part.opens) AddRow(&table, [](std::size_t column, std::string *cell) { *cell += kHeadings[column]; });
    const std::size_t headings = table.rows.size();
    SpokenUnitReader reader(utterance.root.get(), module_language);
    while (const SpokenUnit *unit = reader.Next())
        AddRow(&table, [unit](std::size_t column, std::string *cell) { AppendUnitCell(*unit, column, cell); });
    if (part.opens)
        out << "# " << utterance.number << ": " << OneLine(utterance.text) << (part.closes ? "" : " …") << '\n';
    if (table.rows.size() == headings) {
        if (part.opens && part.closes) out << "(no words)\n";
        if (part.closes) out << '\n';
        return;
    }
    Widths widths{};
    for (const Row &row : table.rows)
        for (std::size_t column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], row.widths[column]);
    std::size_t bytes = sizeof '\n';  // the blank line after the table
    for (const Row &row : table.rows) bytes += RowBytes(row, widths);
    std::string text;
    text.reserve(bytes);
    for (const Row &row : table.rows) AppendRow(table, row, widths, &text);
    if (part.closes) text += '\n';
    out << text;
}

}  // namespace

void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out) {
    WriteTableBlock(utterance, module_language, BlockPart{}, out);
}

// The rows of a later piece are aligned among themselves, without headings.
void WriteTableLinePiece(const Utterance &utterance, LinePiece piece, const char16_t *module_language,
                         std::ostream &out) {
    WriteTableBlock(utterance, module_language, BlockPart{piece.first, piece.last}, out);
}

}  // namespace nlpda_tool

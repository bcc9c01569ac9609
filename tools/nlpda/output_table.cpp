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
using Row = std::array<std::string, kColumns>;
const Row kHeadings = {"word", "flag", "delay", "break", "syllables"};

std::string OrEmptyMark(const std::string &cell) { return cell.empty() ? kEmptyCell : cell; }

std::string SyllableCell(const SpokenUnit &unit) {
    if (unit.foreign) return "(xml:lang " + unit.language + ")";
    if (unit.syllables.empty()) return "(no pronunciation)";
    std::string cell;
    for (const Syllable &syllable : unit.syllables) {
        if (!cell.empty()) cell += '.';
        cell += syllable.phones + "(" + syllable.tone + ")";
    }
    return cell;
}

Row RowOf(const SpokenUnit &unit) {
    std::string delay = unit.delay;
    if (!unit.time.empty()) delay += ":" + unit.time;
    return {unit.text, OrEmptyMark(unit.flag), OrEmptyMark(delay), OrEmptyMark(unit.brk), SyllableCell(unit)};
}

void WriteRow(const Row &row, const std::array<std::size_t, kColumns> &widths, std::ostream &out) {
    for (std::size_t column = 0; column < kColumns; ++column) {
        out << row[column];
        if (column + 1 == kColumns) break;
        out << std::string(widths[column] - DisplayWidth(row[column]), ' ') << kColumnGap;
    }
    out << '\n';
}

}  // namespace

void WriteTable(const Utterance &utterance, const char16_t *module_language, std::ostream &out) {
    std::vector<Row> rows;
    for (const SpokenUnit &unit : CollectSpokenUnits(utterance.root.get(), module_language))
        rows.push_back(RowOf(unit));
    out << "# " << utterance.number << ": " << OneLine(utterance.text) << '\n';
    if (rows.empty()) {
        out << "(no words)\n\n";
        return;
    }
    std::array<std::size_t, kColumns> widths{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        widths[column] = DisplayWidth(kHeadings[column]);
        for (const Row &row : rows) widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    }
    WriteRow(kHeadings, widths, out);
    for (const Row &row : rows) WriteRow(row, widths, out);
    out << '\n';
}

}  // namespace nlpda_tool

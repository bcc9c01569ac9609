// SPDX-License-Identifier: Apache-2.0
// The number word tables: fixed-width rows, each word zero-terminated inside
// its row with zeros after it, empty rows where no word belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "numbers/number_words.h"

namespace {

using namespace nlpda;

// Brings tables of different shapes to one type. Row r starts at rows + r * width; the pointer
// refers to the table itself and owns nothing. The sizes come from the array type, while
// empty_rows and longest_word are expectations written by hand.
struct TableView {
    const char *name;
    const char *rows;
    std::size_t row_count;
    std::size_t width;
    std::size_t total_bytes;
    std::vector<std::size_t> empty_rows;
    std::size_t longest_word;
};

// Taking the table by reference keeps both dimensions in its type, so Rows and Width are deduced;
// a decayed pointer would lose the row count.
template <std::size_t Rows, std::size_t Width>
TableView View(const char *name, const char (&table)[Rows][Width], std::vector<std::size_t> empty,
               std::size_t longest) {
    return {name, &table[0][0], Rows, Width, sizeof(table), std::move(empty), longest};
}

// The order must be that of kLayouts, as the two are compared by index. Each longest word is in
// bytes and one less than the row width, which leaves just the terminator.
std::vector<TableView> AllTables() {
    return {
        View("UnitWords", UnitWords, {}, 7),
        View("TensWords", TensWords, {0, 1}, 10),
        View("MonthNames", MonthNames, {}, 9),
        View("ScaleWords", ScaleWords, {0}, 8),
        View("OrdinalUnitWords", OrdinalUnitWords, {}, 9),
        View("OrdinalTensWords", OrdinalTensWords, {0, 1}, 20),
        View("OrdinalScaleWords", OrdinalScaleWords, {0}, 10),
    };
}

struct Layout {
    const char *name;
    std::size_t rows;
    std::size_t width;
};

// The width includes the terminating zero: 21 for OrdinalTensWords, whose longest word has 20
// bytes.
constexpr Layout kLayouts[] = {
    {"UnitWords", 20, 8},         {"TensWords", 10, 11},        {"MonthNames", 12, 10},       {"ScaleWords", 5, 9},
    {"OrdinalUnitWords", 20, 10}, {"OrdinalTensWords", 10, 21}, {"OrdinalScaleWords", 5, 11},
};

TEST(NumberWordTables, HaveTheirRowCountAndWidthWithNoPadding) {
    const std::vector<TableView> tables = AllTables();
    // Fatal, since the loop indexes kLayouts with positions from tables.
    ASSERT_EQ(tables.size(), std::size(kLayouts));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(tables[t].name);
        EXPECT_STREQ(tables[t].name, kLayouts[t].name);
        EXPECT_EQ(tables[t].row_count, kLayouts[t].rows);
        EXPECT_EQ(tables[t].width, kLayouts[t].width);
        EXPECT_EQ(tables[t].total_bytes, kLayouts[t].rows * kLayouts[t].width);
    }
}

TEST(NumberWordTables, EveryRowIsOneWordThenZeros) {
    for (const TableView &table : AllTables()) {
        for (std::size_t row = 0; row < table.row_count; ++row) {
            SCOPED_TRACE(std::string(table.name) + " row " + std::to_string(row));
            const char *start = table.rows + row * table.width;
            // strnlen stops at the row's end, so a word without its zero gives the full width and
            // fails below, where strlen would run on into the next row.
            const std::size_t length = strnlen(start, table.width);
            ASSERT_LT(length, table.width) << "word not terminated inside its row";
            // In a row of 10 bytes, "første" takes 7, so bytes 7 to 9 must all be zero.
            for (std::size_t i = length; i < table.width; ++i) EXPECT_EQ(start[i], '\0');
        }
    }
}

TEST(NumberWordTables, OnlyTheUnusedRowsAreEmpty) {
    for (const TableView &table : AllTables()) {
        for (std::size_t row = 0; row < table.row_count; ++row) {
            SCOPED_TRACE(std::string(table.name) + " row " + std::to_string(row));
            const bool expect_empty =
                std::find(table.empty_rows.begin(), table.empty_rows.end(), row) != table.empty_rows.end();
            // Checked both ways: a listed row must be empty, and a row not listed must hold a
            // word.
            EXPECT_EQ(table.rows[row * table.width] == '\0', expect_empty);
        }
    }
}

TEST(NumberWordTables, LongestWordOfEachTable) {
    for (const TableView &table : AllTables()) {
        SCOPED_TRACE(table.name);
        std::size_t longest = 0;
        for (std::size_t row = 0; row < table.row_count; ++row)
            longest = std::max(longest, std::strlen(table.rows + row * table.width));
        EXPECT_EQ(longest, table.longest_word);
    }
}

TEST(NumberWordTables, OrdinalFirstIsUtf8) {
    // "ø" takes two bytes, C3 B8, so six letters make seven bytes. The eighth is the terminator,
    // which memcmp compares as well.
    const unsigned char expected[] = {0x66, 0xC3, 0xB8, 0x72, 0x73, 0x74, 0x65, 0x00};
    ASSERT_EQ(std::strlen(OrdinalUnitWords[1]), 7u);
    EXPECT_EQ(std::memcmp(OrdinalUnitWords[1], expected, sizeof(expected)), 0);
    EXPECT_EQ(std::string(OrdinalUnitWords[1]), "første");
}

TEST(NumberWordTables, FullWidthOrdinalTensWordFillsItsRow) {
    EXPECT_STREQ(OrdinalTensWords[7], "halvfjersindstyvende");
    // The 20 bytes of the word and its zero use up all 21 bytes of the row, so a longer word here
    // needs a wider table.
    EXPECT_EQ(std::strlen(OrdinalTensWords[7]) + 1, sizeof(OrdinalTensWords[7]));
}

}  // namespace

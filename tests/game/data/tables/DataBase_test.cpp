/*
 * Covers the parser for the game's comma-separated tables, from raw text to cells found by row id
 * and column name. Structural faults such as bad ids, blank lines or surplus cells throw a
 * TableError at load, whereas a missing cell or column throws when it is read. The error carries
 * table, line and column, which the tests compare. Cells are views into text that the table keeps
 * alive, also for its copies.
 */
#include "game/data/tables/DataBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TableText.h"

#include "game/data/tables/LocalizedColumn.h"
#include "game/data/tables/TableError.h"
#include "platform/runtime/text/Text.h"

namespace CSVParse {
namespace {

using testing::ParseTable;

TEST(DataBaseTest, ReadsRowsByIdAndColumn) {
    const DataBase table = ParseTable("Id,Name,Cost\n0,Ticket,10\n1,Ride,25\n");
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(*table.Get(1, "Name"), "Ride");
    EXPECT_EQ(*table.Get(0, "Cost"), "10");
    // An id past the last row gives null instead of an error, so callers can tell a missing row
    // from a broken table.
    EXPECT_EQ(table.Get(2, "Name"), nullptr);
    EXPECT_EQ(table.LineOf(1), 3);
}

TEST(DataBaseTest, CarriageReturnsAndBlanksAtTheEndsAreDropped) {
    const DataBase table = ParseTable("Id,Name,Cost\r\n0,Ticket,10\r\n1, Ride ,25 \r\n");
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(*table.Get(0, "Cost"), "10");
    // Blanks are trimmed at the ends of a line, not around cells: " Ride " keeps both of its
    // blanks, while "25 " at the line end loses its one.
    EXPECT_EQ(*table.Get(1, "Name"), " Ride ");
    EXPECT_EQ(*table.Get(1, "Cost"), "25");
}

TEST(DataBaseTest, KeepsALastRowWithoutLineFeed) {
    const DataBase table = ParseTable("Id,Name\n0,Ticket\n1,Ride");
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(*table.Get(1, "Name"), "Ride");
}

TEST(DataBaseTest, AShortRowIsAnErrorOnlyWhereItsMissingCellIsRead) {
    // A row with fewer cells than the header loads without error, and its present cells stay
    // readable.
    const DataBase table = ParseTable("Id,Name,Cost\n0,Ticket\n");
    EXPECT_EQ(*table.Get(0, "Name"), "Ticket");
    try {
        table.Get(0, "Cost");
        FAIL() << "a missing cell must not read as anything";
    } catch (const TableError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_EQ(error.column(), "Cost");
    }
}

TEST(DataBaseTest, AColumnTheHeaderLacksIsAnErrorOfTheHeader) {
    const DataBase table = ParseTable("Id,Name\n0,Ticket\n");
    try {
        table.Get(0, "Cost");
        FAIL() << "an unknown column must not read as anything";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), "Sample");
        EXPECT_EQ(error.line(), 1);
        EXPECT_EQ(error.column(), "Cost");
    }
}

TEST(DataBaseTest, BrokenTablesNameTheirLineAndColumn) {
    const struct {
        const char* name;
        const char* text;
        int line;
        const char* column;
    } cases[] = {
        {"duplicate id", "Id,Name\n0,Ticket\n0,Ride\n", 3, "Id"},
        {"gap in the ids", "Id,Name\n0,Ticket\n2,Ride\n", 3, "Id"},
        {"id that is no number", "Id,Name\n0,Ticket\nx,Ride\n", 3, "Id"},
        {"blank line", "Id,Name\n0,Ticket\n\n1,Ride\n", 3, ""},
        {"blank line at the end", "Id,Name\n0,Ticket\n\n", 3, ""},
        {"line of blanks", "Id,Name\n0,Ticket\n \t \n1,Ride\n", 3, ""},
        {"line of blanks at the end", "Id,Name\n0,Ticket\n \r\n", 3, ""},
        {"more cells than columns further down", "Id,Name\n0,Ticket\n1,Ride\n2,Candy,Shop,10\n", 4, ""},
        {"more cells than columns", "Id,Name\n0,Ticket,10\n", 2, ""},
        {"column named twice", "Id,Name,Name\n0,Ticket,Ride\n", 1, "Name"},
        {"empty text", "", 1, ""},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        try {
            ParseTable(broken.text);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test. The trace above tells which case failed.
            ADD_FAILURE() << "loaded a broken table";
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), "Sample");
            EXPECT_EQ(error.line(), broken.line);
            EXPECT_EQ(error.column(), broken.column);
        }
    }
}

// Cells are cut at every comma wherever it falls in the line: empty cells, a minus after a comma, commas
// side by side and long and short cells read as a plain split of the line gives them.
TEST(DataBaseTest, EveryCellIsCutAtItsCommas) {
    const std::vector<std::string> rows = {
        "0,-1,,-,ab,cdefghij,,,x,-5,+,",
        "1,,,,,,,,,,,",
        "2,abcdefg,h,ijklmnopqrstuvwxyz,-,--,,+-,0,12345678,1,,",
        "3,a,b,c,d,e,f,g,h,i,j,k",
    };
    std::string text = "Id";
    // Twelve columns beside Id give room for the longest row. Shorter rows are allowed, since
    // their missing cells are not read below.
    for (int column = 1; column <= 12; ++column) {
        text += ",C" + std::to_string(column);
    }
    text += "\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    const DataBase table = ParseTable(text);
    for (int id = 0; id < table.Count(); ++id) {
        const std::vector<std::string_view> cells =
            platform::Text::Split(rows[static_cast<std::size_t>(id)], ',');
        // Cell 0 is the id, so cell n of the split lines up with column "Cn". The bound is the
        // row's own cell count, because reading a cell beyond it would throw.
        for (std::size_t column = 1; column < cells.size(); ++column) {
            EXPECT_EQ(*table.Get(id, "C" + std::to_string(column)), cells[column])
                << "row " << id << ", cell " << column;
        }
    }
}

TEST(DataBaseTest, TheErrorTextNamesTableLineAndColumn) {
    try {
        ParseTable("Id,Name\n0,Ticket\n0,Ride\n");
        FAIL() << "loaded a duplicate id";
    } catch (const TableError& error) {
        // The line is that of the second use of the id, not the first.
        EXPECT_STREQ(error.what(), "Game table Sample, line 3, column Id: row id 0 is used twice");
    }
}

}  // namespace
// Cells view the table's text: a copy keeps reading after the original is gone, a language's column is
// the base name joined with the language's suffix, and a name made again in the same buffer finds its own
// column.
TEST(DataBaseTest, CopiesLanguageColumnsAndReusedNameBuffersReadTheRightCells) {
    std::optional<DataBase> original = ParseTable("Id,Name_ENG,Name_KOR\n0,Ticket,Pyo\r x\n");
    const DataBase copy = *original;
    // Destroying the original first shows that the copy's cells do not depend on it.
    original.reset();
    const LocalizedColumn name(copy, "Name");
    // A carriage return inside a line becomes a blank, so "Pyo\r x" reads with two blanks; one at
    // a line end is dropped.
    EXPECT_EQ(*copy.Get(0, name[Language::_KOR]), "Pyo  x");
    EXPECT_EQ(*copy.Get(0, name[Language::_ENG]), *copy.Get(0, "Name_ENG"));
    std::string buffer = "Name_ENG";
    EXPECT_EQ(*copy.Get(0, buffer), "Ticket");
    // The new name has the same length and stays in the same memory, so a lookup remembered by
    // address instead of by text would still answer "Ticket".
    buffer.replace(5, 3, "KOR");
    EXPECT_EQ(*copy.Get(0, buffer), "Pyo  x");
    try {
        copy.Get(0, LocalizedColumn(copy, "Title")[Language::_ENG]);
        FAIL() << "an unknown language column must not read as anything";
    } catch (const TableError& error) {
        // The error names the joined column, "Title" plus "_ENG", as it would have to appear in
        // the header.
        EXPECT_EQ(error.column(), "Title_ENG");
    }
}

}  // namespace CSVParse

#include "game/data/tables/Column.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TableText.h"

#include "game/data/tables/NumberedColumns.h"
#include "game/data/tables/TableError.h"
#include "game/data/tables/TableRow.h"

namespace CSVParse {
namespace {

using testing::ParseTable;

// Tables of one kind may order their columns apart: each column reads the place its own table gives it.
TEST(ColumnTest, EachTableReadsItsColumnsWhereItsHeaderPutsThem) {
    const DataBase first = ParseTable("Id,Name,Cost\n0,Ticket,10\n1,Ride,25\n", "First");
    const DataBase second = ParseTable("Id,Cost,Name\n0,7,Candy\n", "Second");
    const Column firstName(first, "Name");
    const Column firstCost(first, "Cost");
    const Column secondName(second, "Name");
    const Column secondCost(second, "Cost");
    for (int id = 0; id < first.Count(); ++id) {
        EXPECT_EQ(*first.Get(id, firstName), *first.Get(id, "Name"));
        EXPECT_EQ(*first.Get(id, firstCost), *first.Get(id, "Cost"));
    }
    EXPECT_EQ(*second.Get(0, secondName), "Candy");
    EXPECT_EQ(TableRow(second, 0).Integer(secondCost), 7);
    EXPECT_EQ(first.Get(2, firstName), nullptr);
}

// A column is looked for only when a row reads it: a table that lacks a column no row reads is no fault;
// the first read of a column the header lacks is a fault of the header line, and so is every read after.
TEST(ColumnTest, AColumnTheHeaderLacksIsAFaultOnlyWhereARowReadsIt) {
    const DataBase table = ParseTable("Id,Name\n0,Ticket\n1,Ride\n");
    const Column name(table, "Name");
    const Column cost(table, "Cost");
    EXPECT_EQ(*table.Get(1, name), "Ride");
    for (int id = 0; id < table.Count(); ++id) {
        try {
            TableRow(table, id).Integer(cost);
            ADD_FAILURE() << "read a column the header lacks";
        } catch (const TableError& error) {
            EXPECT_EQ(error.line(), 1);
            EXPECT_EQ(error.column(), "Cost");
        }
    }
}

// A row too short for a column is a fault of its own line, while the longer rows read the column.
TEST(ColumnTest, ARowTooShortForAColumnIsAFaultOfItsLine) {
    const DataBase table = ParseTable("Id,Name,Cost\n0,Ticket,10\n1,Ride\n");
    const Column cost(table, "Cost");
    EXPECT_EQ(*table.Get(0, cost), "10");
    try {
        table.Get(1, cost);
        FAIL() << "a missing cell must not read as anything";
    } catch (const TableError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.column(), "Cost");
    }
}

// A table read again from another text is searched again: its columns follow the new header.
TEST(ColumnTest, ATableReadAgainIsSearchedAgain) {
    DataBase table("Sample");
    table.Load(std::string("Id,Name,Cost\n0,Ticket,10\n"));
    const Column cost(table, "Cost");
    EXPECT_EQ(*table.Get(0, cost), "10");
    table.Load(std::string("Id,Cost,Name\n0,12,Ride\n"));
    EXPECT_EQ(*table.Get(0, cost), "12");
    table.Load(std::string("Id,Name\n0,Ticket\n"));
    EXPECT_THROW(table.Get(0, cost), TableError);
}

// Numbered columns are named from 0 and read in any order, each where the header puts it.
TEST(ColumnTest, NumberedColumnsAreNamedFromZero) {
    const DataBase table = ParseTable("Id,Lv2_Income,Lv0_Income,Lv1_Income\n0,30,10,20\n");
    NumberedColumns incomes(table, "Lv", "_Income");
    const TableRow row(table, 0);
    EXPECT_EQ(row.Integer(incomes(2)), 30);
    EXPECT_EQ(row.Integer(incomes(0)), 10);
    EXPECT_EQ(row.Integer(incomes(1)), 20);
    EXPECT_EQ(incomes(1).name(), "Lv1_Income");
    EXPECT_THROW(row.Integer(incomes(3)), TableError);
}

}  // namespace
}  // namespace CSVParse

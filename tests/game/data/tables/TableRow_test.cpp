#include "game/data/tables/TableRow.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/support/CoreFixture.h"
#include "tests/support/TableText.h"

#include "game/data/vocabulary/Enums.h"

namespace CSVParse {
namespace {

using testing::ParseTable;

// IntegerOrZero falls back for text that is no number, so -5 stays -5. Positive also turns a
// negative number into 0, and leaves 12 as it is.
TEST(TableRowTest, NumbersFollowTheirReadingRule) {
    const DataBase table = ParseTable("Id,Good,Bad,Negative,Fraction\n0,12,abc,-5,2.5\n");
    const TableRow row(table, 0);
    EXPECT_EQ(row.Integer(Column(table, "Good")), 12);
    EXPECT_EQ(row.IntegerOrZero(Column(table, "Bad")), 0);
    EXPECT_EQ(row.IntegerOrZero(Column(table, "Negative")), -5);
    EXPECT_EQ(row.Positive(Column(table, "Negative")), 0);
    EXPECT_EQ(row.Positive(Column(table, "Good")), 12);
    EXPECT_FLOAT_EQ(row.Float(Column(table, "Fraction")), 2.5f);
    EXPECT_FLOAT_EQ(row.FloatOrZero(Column(table, "Bad")), 0.0f);
    EXPECT_FLOAT_EQ(row.PositiveFloat(Column(table, "Negative")), 0.0f);
}

// A lenient number read keeps its 0, but a cell that holds something other than a number (a typo in a
// cost) is logged with its table, line and column; an empty or "null" cell is how a table leaves it out.
TEST(TableRowTest, ALenientReadLogsACellThatIsNoNumber) {
    // The cost cell is written with the letter O between 1 and 0, so it looks like a hundred but
    // does not parse. The second argument is the table name that the log message repeats.
    const DataBase table = ParseTable("Id,Cost,Speed,Empty,Null\n0,1O0,fast,,null\n", "Pad");
    const TableRow row(table, 0);
    platform::testing::LogRecorder log;
    EXPECT_EQ(row.IntegerOrZero(Column(table, "Cost")), 0);
    EXPECT_FLOAT_EQ(row.FloatOrZero(Column(table, "Speed")), 0.0f);
    EXPECT_EQ(row.IntegerOrZero(Column(table, "Empty")), 0);
    EXPECT_FLOAT_EQ(row.FloatOrZero(Column(table, "Null")), 0.0f);
    // Four cells read as 0 but two errors are logged, for Cost and Speed; the empty and the "null"
    // cell stay silent. The assertion stops the test here because the next check indexes the first
    // message.
    ASSERT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(log.messages()[0].text,
              "Game table Pad, line 2, column Cost: \"1O0\" is not a number; it reads as 0");
}

TEST(TableRowTest, ACellThatDoesNotParseUnderAPlainReadNamesLineAndColumn) {
    const DataBase table = ParseTable("Id,Cost,Flag,Stage\n0,10,True,Stage2\n1,ten,maybe,Nowhere\n");
    const TableRow row(table, 1);
    // The reads are wrapped in functions so that each one runs inside the try block below.
    // "Nowhere" is neither a member name nor a number, so both member reads must refuse it.
    const struct {
        const char* column;
        std::function<void()> read;
    } cases[] = {
        {"Cost", [&] { row.Integer(Column(table, "Cost")); }},
        {"Cost", [&] { row.Float(Column(table, "Cost")); }},
        {"Flag", [&] { row.Boolean(Column(table, "Flag")); }},
        {"Stage", [&] { row.Member<Enums::Stage>(Column(table, "Stage")); }},
        {"Stage", [&] { row.MemberOrNumber<Enums::Stage>(Column(table, "Stage")); }},
    };
    for (const auto& read : cases) {
        SCOPED_TRACE(read.column);
        try {
            read.read();
            ADD_FAILURE() << "read an unparsable cell";
        } catch (const TableError& error) {
            EXPECT_EQ(error.line(), 3);
            EXPECT_EQ(error.column(), read.column);
        }
    }
    // The same cells under the lenient reads give a fallback and do not throw.
    EXPECT_FALSE(row.BooleanOrFalse(Column(table, "Flag")));
    EXPECT_EQ(row.MemberOrNone<Enums::Stage>(Column(table, "Stage")), std::nullopt);
}

TEST(TableRowTest, BooleansAndMembersByNameOrNumber) {
    // The flag cell has a space on both sides of the word, which the boolean read must ignore.
    const DataBase table = ParseTable("Id,Flag,Stage,Number\n0, true ,Stage3,4\n");
    const TableRow row(table, 0);
    EXPECT_TRUE(row.Boolean(Column(table, "Flag")));
    EXPECT_EQ(row.Member<Enums::Stage>(Column(table, "Stage")), Enums::Stage::Stage3);
    // The number is the value of the member and not the digit in its name: 4 gives Stage5, not
    // Stage4.
    EXPECT_EQ(row.MemberOrNumber<Enums::Stage>(Column(table, "Number")), Enums::Stage::Stage5);
}

// True and False in any letter case are read; a near word or a letter outside A to Z is not.
TEST(TableRowTest, BooleansInAnyLetterCase) {
    const struct {
        const char* cell;
        std::optional<bool> read;
    } cases[] = {
        {"TRUE", true},          {"tRuE", true},        {"FALSE", false},   {"fAlSe", false},
        {"truex", std::nullopt}, {"tru", std::nullopt}, {"", std::nullopt}, {"\xC3\x9Arue", std::nullopt}};
    for (const auto& value : cases) {
        const DataBase table = ParseTable(std::string("Id,Flag\n0,") + value.cell + "\n");
        const TableRow row(table, 0);
        // A cell that cannot be read and a real FALSE both give false here, so this check alone
        // cannot tell them apart. The plain read below does, by returning false for one and
        // throwing for the other.
        EXPECT_EQ(row.BooleanOrFalse(Column(table, "Flag")), value.read.value_or(false)) << value.cell;
        if (value.read) {
            EXPECT_EQ(row.Boolean(Column(table, "Flag")), *value.read) << value.cell;
        } else {
            EXPECT_THROW(row.Boolean(Column(table, "Flag")), CSVParse::TableError) << value.cell;
        }
    }
}

TEST(TableRowTest, NullStandsForAnEmptyTextWhereTheRuleSaysSo) {
    const DataBase table = ParseTable("Id,Trigger,Title_KOR,Title_ENG\n0,null,null,Hello\n");
    const TableRow row(table, 0);
    EXPECT_EQ(row.NullableText(Column(table, "Trigger")), "");
    EXPECT_EQ(row.Text(Column(table, "Trigger")), "null");
    // The second argument turns on the null rule for the localized texts: the Korean "null"
    // becomes empty and "Hello" is kept. Without it, as in the next check, "null" stays as text.
    EXPECT_EQ(row.Localized(LocalizedColumn(table, "Title"), true), (LocalizedText{"", "Hello"}));
    EXPECT_EQ(row.Localized(LocalizedColumn(table, "Title")), (LocalizedText{"null", "Hello"}));
}

TEST(TableRowTest, LocalizedColumnsAreRestoredPerLanguage) {
    // In the cells a # stands for a comma, which would otherwise end the cell, but the # of a
    // colour tag must survive. The doubled backslash puts a backslash and an n into the cell, and
    // these become a real line break.
    const DataBase table =
        ParseTable("Id,Name_KOR,Name_ENG\n0,안녕#세상,Hello# <color=#FF0000>big#red</color>\\nbye\n");
    const LocalizedText name = TableRow(table, 0).Localized(LocalizedColumn(table, "Name"));
    EXPECT_EQ(name[static_cast<int>(Language::_KOR)], "안녕,세상");
    EXPECT_EQ(name[static_cast<int>(Language::_ENG)], "Hello, <color=#FF0000>big,red</color>\nbye");
}

TEST(TableRowTest, AddOnceRefusesAKeyGivenTwice) {
    const DataBase table = ParseTable("Id,Key\n0,A\n1,A\n");
    const Column key(table, "Key");
    std::map<std::string, int> keys;
    // The row and column go along with the key and value so that a refusal can name the place of
    // the duplicate.
    AddOnce(keys, TableRow(table, 0).Text(key), 0, TableRow(table, 0), key);
    try {
        AddOnce(keys, TableRow(table, 1).Text(key), 1, TableRow(table, 1), key);
        FAIL() << "added a key twice";
    } catch (const TableError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.column(), "Key");
    }
    // The refused second add must leave the first value, 0, and not overwrite it with 1.
    EXPECT_EQ(keys.at("A"), 0);
}

}  // namespace
}  // namespace CSVParse

/*
 * Feeds JSON tables to DataBase::Parse and reads them back by id and by key. The first element of
 * a table is a header whose members decide whether an id map, a key map or neither is built; the
 * remaining elements are the rows. Tables are kept per row type for the life of the process, so
 * tests that would disturb each other use separate TestRow types.
 */
#include "framework/app/statics/DataBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/app/statics/DISWPData.h"
#include "framework/app/statics/Locale.h"
#include "framework/app/statics/RemoteConfig.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Statics::DataBase;
using Orrivane::Statics::DISWPData;
using Orrivane::Statics::Locale;
using Orrivane::Statics::RemoteConfig;
using platform::LogType;
using platform::testing::LogRecorder;

// The store lives for the process: tests that need an empty one give their rows a type of their own.
template <int N>
struct TestRow : RemoteConfig {
    // Each N is a type of its own with its own table, but all of them appear in logs as TestRow.
    static constexpr const char* TypeName = "TestRow";
};

using DataBaseTest = platform::testing::CoreTest;

template <typename Row>
std::vector<std::string> KeysOf(const std::vector<Row*>& rows) {
    std::vector<std::string> keys;
    for (const Row* row : rows) {
        keys.push_back(row->key + "=" + row->value);
    }
    return keys;
}

TEST_F(DataBaseTest, RowsAreReachableByIdAndKeyAndTheLaterDuplicateWinsInPlace) {
    using Row = TestRow<1>;
    // The element that is not an object is skipped without a log line, as is the row with id 0 and
    // an empty key.
    LogRecorder log;
    DataBase::Parse<Row>(R"([{"id":0,"key":"","value":""},
        {"id":1,"key":"A","value":"1"},{"id":2,"key":"B","value":60},
        {"id":3,"key":"A","value":"3"},"not a row",{"id":-4,"key":"C","value":"x"},
        {"id":0,"key":"","value":"dropped"}])");
    EXPECT_TRUE(log.messages().empty());
    // The second "A" takes the place of the first, so it stays ahead of "B" with the value 3.
    EXPECT_THAT(KeysOf(DataBase::GetValues<Row>(DataBase::TYPE_BY::KEY)),
                testing::ElementsAre("A=3", "B=60", "C=x"));
    EXPECT_THAT(DataBase::GetIds<Row>(), testing::ElementsAre(1, 2, 3));
    // The row with id -4 is reachable by its key only, so three ids are counted.
    EXPECT_EQ(DataBase::GetCount<Row>(), 3);
    EXPECT_EQ(DataBase::Get<Row>(3), DataBase::Get<Row>("A"));
    // Only the key map was overwritten; the older "A" row is still found by its id.
    EXPECT_EQ(DataBase::Get<Row>(1)->value, "1");
    EXPECT_EQ(DataBase::Get<Row>(-4), nullptr);
    EXPECT_TRUE(DataBase::ContainsKey<Row>("C"));
    // A value outside the enumeration gives an empty list.
    EXPECT_TRUE(DataBase::GetValues<Row>(static_cast<DataBase::TYPE_BY>(2)).empty());
    EXPECT_EQ(DataBase::Get<TestRow<9>>("A"), nullptr);
}

TEST_F(DataBaseTest, HeaderDecidesTheMapsAndRowsWithoutEitherAreInvisible) {
    using KeyOnly = TestRow<2>;
    using Neither = TestRow<3>;
    // The header has no id, so the id 5 of the row is not indexed and the count, which follows the
    // ids, is 0.
    DataBase::Parse<KeyOnly>(R"([{"key":""},{"id":5,"key":"K","value":"v"}])");
    DataBase::Parse<Neither>(R"([{"note":"no id or key"},{"id":5,"key":"K"}])");
    EXPECT_TRUE(DataBase::ContainsKey<KeyOnly>("K"));
    EXPECT_EQ(DataBase::Get<KeyOnly>(5), nullptr);
    EXPECT_EQ(DataBase::GetCount<KeyOnly>(), 0);
    EXPECT_TRUE(DataBase::GetValues<KeyOnly>(DataBase::TYPE_BY::ID).empty());
    EXPECT_EQ(DataBase::Get<Neither>(5), nullptr);
    EXPECT_FALSE(DataBase::ContainsKey<Neither>("K"));
}

TEST_F(DataBaseTest, EmptyOrBrokenTablesAreLoggedAndStoreNothing) {
    LogRecorder log;
    // A header without rows counts as empty, and is reported the same way as text that does not
    // parse.
    DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":""}])");
    DataBase::Parse<TestRow<4>>("{not json");
    ASSERT_EQ(log.count(LogType::Error), 2);
    EXPECT_EQ(log.messages()[0].text, "Static - RemoteConfig이 비어있습니다.");
    EXPECT_EQ(log.messages()[1].text, "Static - TestRow이 비어있습니다.");
    EXPECT_TRUE(DataBase::GetKeys<TestRow<4>>().empty());
}

TEST_F(DataBaseTest, FieldsAreFilledByNameWithNumbersReadLeniently) {
    // Numbers may come as text, "701" giving 701. Fractions are cut, 2.9 giving 2, while text that
    // is no number and missing members give 0.
    DataBase::Parse<DISWPData>(R"([{"id":0},
        {"id":"701","count":"3","day":2.9,"group":1,"interval":"x","reward_amount":150}])");
    const DISWPData* row = DataBase::Get<DISWPData>(701);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->count, 3);
    EXPECT_EQ(row->day, 2);
    EXPECT_EQ(row->interval, 0);
    EXPECT_EQ(row->number_of_popup_shown, 0);
    EXPECT_EQ(row->reward_amount, 150);
    EXPECT_EQ(DataBase::Get<Locale>(701), nullptr);
}

}  // namespace

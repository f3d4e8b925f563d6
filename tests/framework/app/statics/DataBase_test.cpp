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

// The store lives for the process, so each test that needs it empty runs in a child of its own.
using DataBaseTest = platform::testing::CoreTest;

std::vector<std::string> KeysOf(const std::vector<RemoteConfig*>& rows) {
    std::vector<std::string> keys;
    for (const RemoteConfig* row : rows) {
        keys.push_back(row->key + "=" + row->value);
    }
    return keys;
}

TEST_F(DataBaseTest, RowsAreReachableByIdAndKeyAndTheLaterDuplicateWinsInPlace) {
    EXPECT_EQ(RunInChild([] {
                  LogRecorder log;
                  DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":"","value":""},
                      {"id":1,"key":"A","value":"1"},{"id":2,"key":"B","value":60},
                      {"id":3,"key":"A","value":"3"},"not a row",{"id":-4,"key":"C","value":"x"},
                      {"id":0,"key":"","value":"dropped"}])");
                  const bool byKey = KeysOf(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY)) ==
                                     std::vector<std::string>{"A=3", "B=60", "C=x"};
                  const bool byId = DataBase::GetIds<RemoteConfig>() == std::vector<int>{1, 2, 3};
                  const bool sameObject = DataBase::Get<RemoteConfig>(3) == DataBase::Get<RemoteConfig>("A");
                  const bool first = DataBase::Get<RemoteConfig>(1)->value == "1";
                  const bool negative =
                      DataBase::Get<RemoteConfig>(-4) == nullptr && DataBase::ContainsKey<RemoteConfig>("C");
                  const bool other =
                      DataBase::GetValues<RemoteConfig>(static_cast<DataBase::TYPE_BY>(2)).empty();
                  return log.messages().empty() && byKey && byId && sameObject && first && negative &&
                                 other && DataBase::GetCount<RemoteConfig>() == 3
                             ? 0
                             : 1;
              }),
              0);
}

TEST_F(DataBaseTest, HeaderDecidesTheMapsAndRowsWithoutEitherAreInvisible) {
    EXPECT_EQ(RunInChild([] {
                  DataBase::Parse<RemoteConfig>(R"([{"key":""},{"id":5,"key":"K","value":"v"}])");
                  DataBase::Parse<DISWPData>(R"([{"note":"no id or key"},{"id":5,"count":3}])");
                  const bool keyOnly = DataBase::ContainsKey<RemoteConfig>("K") &&
                                       DataBase::Get<RemoteConfig>(5) == nullptr &&
                                       DataBase::GetCount<RemoteConfig>() == 0 &&
                                       DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::ID).empty();
                  const bool invisible =
                      DataBase::Get<DISWPData>(5) == nullptr && DataBase::GetCount<DISWPData>() == 0;
                  return keyOnly && invisible ? 0 : 1;
              }),
              0);
}

TEST_F(DataBaseTest, EmptyOrBrokenTablesAreLoggedAndStoreNothing) {
    EXPECT_EQ(RunInChild([] {
                  LogRecorder log;
                  DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":""}])");
                  DataBase::Parse<RemoteConfig>("{not json");
                  const bool logged = log.count(LogType::Error) == 2 &&
                                      log.messages()[0].text == "Static - RemoteConfig이 비어있습니다.";
                  return logged && DataBase::GetKeys<RemoteConfig>().empty() ? 0 : 1;
              }),
              0);
}

TEST_F(DataBaseTest, FieldsAreFilledByNameWithNumbersReadLeniently) {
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

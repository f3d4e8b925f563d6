/*
 * Runs the static table loader on small asset folders written by each test, and finally on the
 * shipped assets. Helper::Load reads versions.json and takes, for each table it knows, the file
 * named after the table and the listed version. The rows land in DataBase, which lives for the
 * process, so the tests use keys and ids of their own. Success depends on the version list, not on
 * every listed table being there.
 */
#include "framework/app/statics/Helper.h"

#include <gtest/gtest.h>

#include "framework/app/statics/DISWPData.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/Parser.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orrivane::Statics::DataBase;
using Orrivane::Statics::DISWPData;
using Orrivane::Statics::Helper;
using Orrivane::Statics::Parser;
using Orrivane::Statics::RemoteConfig;

using HelperTest = testing_support::EngineFixture;

// Loads the tables the way the start-up step does and answers what the callback heard.
std::optional<bool> LoadTables() {
    Helper::Init(std::make_unique<Parser>());
    // Stays empty if the callback is never called. It is returned right after Load, so the
    // callback has to run inside that call, which is also as long as the captured reference is
    // valid.
    std::optional<bool> heard;
    Helper::Load([&heard](bool isSuccess) { heard = isSuccess; });
    return heard;
}

TEST_F(HelperTest, TablesOfTheListedVersionsAreLoaded) {
    // Versions may be text or numbers. "Other" has a file but no row type among those used here,
    // and it does not make the load fail.
    WriteAsset("Resources/text/statics/versions.json",
               R"({"RemoteConfig": "7", "DISWPData": 2, "Other": 1})");
    WriteAsset("Resources/text/statics/RemoteConfig_7.json",
               R"([{"id":0,"key":"","value":""},{"id":1,"key":"HT_INTERVAL","value":"45"}])");
    // Lies beside version 7 but is not listed, so its key must not appear.
    WriteAsset("Resources/text/statics/RemoteConfig_6.json",
               R"([{"id":0,"key":"","value":""},{"id":1,"key":"HT_OLD","value":"1"}])");
    WriteAsset("Resources/text/statics/DISWPData_2.json", R"([{"id":0},{"id":902,"group":2,"interval":90}])");
    WriteAsset("Resources/text/statics/Other_1.json", R"([{"id":0},{"id":903}])");
    EXPECT_EQ(LoadTables(), true);
    ASSERT_TRUE(DataBase::ContainsKey<RemoteConfig>("HT_INTERVAL"));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("HT_INTERVAL")->value, "45");
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("HT_OLD"));
    EXPECT_EQ(DataBase::Get<DISWPData>(902)->interval, 90);
    // The list is given back compactly, in its original order and with each version still text or
    // number.
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":"7","DISWPData":2,"Other":1})");
}

TEST_F(HelperTest, MissingTableVersionIsSkippedQuietly) {
    // Lists version 3 while only version 2 exists: the load does not fall back to the older file,
    // yet it still succeeds and logs nothing.
    WriteAsset("Resources/text/statics/versions.json", R"({"RemoteConfig": 3})");
    WriteAsset("Resources/text/statics/RemoteConfig_2.json",
               R"([{"key":""},{"key":"HT_MISSING","value":"9.9.9"}])");
    platform::testing::LogRecorder log;
    EXPECT_EQ(LoadTables(), true);
    EXPECT_TRUE(log.messages().empty());
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("HT_MISSING"));
}

TEST_F(HelperTest, MissingOrDamagedVersionListReportsFailure) {
    EXPECT_EQ(LoadTables(), false);
    // Valid JSON, but an array instead of an object of versions. The call before covers the list
    // that is not there at all.
    WriteAsset("Resources/text/statics/versions.json", "[1, 2]");
    EXPECT_EQ(LoadTables(), false);
}

// The shipped tables hold every key the framework reads, with values its readers parse.
TEST_F(HelperTest, ShippedTablesHoldTheFrameworkKeys) {
    // An empty path leaves the test's folder and goes back to the shipped assets.
    platform::Paths::SetAssetsPath({});
    EXPECT_EQ(LoadTables(), true);
    for (const char* key : {"AO_MV", "USPATH_A", "AOA_ENABLE", "IS_ON", "IS_START_LV", "IS_INTERVAL",
                            "IS_N_SECSHOW", "IS_ITV_A_ON", "IS_ITV_A", "ADS_NR", "DISWP_G_ID", "DISWP_P_A",
                            "PD_ON", "PD_INTERVAL", "IAP_CIS"}) {
        // Has to stop the test: the next line dereferences the row, which would be null for a
        // missing key.
        ASSERT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << key;
        EXPECT_FALSE(DataBase::Get<RemoteConfig>(key)->value.empty()) << key;
    }
    EXPECT_EQ(DataBase::Get<RemoteConfig>(RemoteConfig::IS_START_LV)->value, "1");
    EXPECT_GT(DataBase::GetCount<DISWPData>(), 0);
}

}  // namespace

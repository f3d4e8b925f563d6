/*
 * Reads the shipped interval sheet straight from the assets, without the game's own parser, and
 * checks the rules its rows must keep. It also looks up the group chosen in the shipped remote
 * configuration and requires rows for it, so the two tables have to be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/storage/Files.h"

namespace {

// A shipped static table: a header row, then the rows.
nlohmann::json ShippedTable(const std::string& name) {
    // Two steps up from the fixtures folder is the root that holds assets: root/tests/fixtures
    // leads to root/assets.
    const auto path = std::filesystem::path(JUBILORA_FIXTURES_DIR).parent_path().parent_path() /
                      "assets/Resources/text/statics" / (name + "_1.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the caller's
    // is_array check turns into a plain failure.
    return nlohmann::json::parse(platform::Files::ReadAllText(path).value_or(""), nullptr, false);
}

// The shipped value of a remote-configuration key, or "" when the table has none.
std::string ShippedRemote(const std::string& key) {
    // The header row is scanned too, and value() throws on anything but an object, so the header
    // has to be one.
    for (const auto& row : ShippedTable("RemoteConfig")) {
        if (row.value("key", "") == key) {
            return row.value("value", "");
        }
    }
    return "";
}

TEST(DISWPDataSheetTest, TheShippedSheetIsWholeAndOrdered) {
    const nlohmann::json table = ShippedTable("DISWPData");
    ASSERT_TRUE(table.is_array());
    ASSERT_GT(table.size(), 1u) << "a header and at least one row";
    std::set<int> ids;
    std::set<int> groups;
    std::map<int, int> lastDayOfGroup;
    // Row 0 is the header. A missing id reads as 0 and fails the check above zero.
    for (std::size_t i = 1; i < table.size(); ++i) {
        const nlohmann::json& row = table[i];
        const int id = row.value("id", 0);
        SCOPED_TRACE("row id " + std::to_string(id));
        EXPECT_GT(id, 0);
        EXPECT_TRUE(ids.insert(id).second) << "ids are unique";
        for (const char* field :
             {"group", "day", "order", "count", "interval", "reward_amount", "number_of_popup_shown"}) {
            EXPECT_TRUE(row.contains(field) && row[field].is_number_integer()) << field;
        }
        const int group = row.value("group", 0);
        const int day = row.value("day", 0);
        groups.insert(group);
        // A group seen for the first time starts from 0. Equal days pass, since a day may have
        // several rows, and groups may be interleaved.
        EXPECT_GE(day, lastDayOfGroup[group]) << "days of a group are listed by number";
        lastDayOfGroup[group] = day;
        EXPECT_GT(row.value("count", 0), 0);
        EXPECT_GT(row.value("interval", 0), 0);
        // Zero is allowed here, so the fallback is -1 to make a missing field fail.
        EXPECT_GE(row.value("reward_amount", -1), 0);
        EXPECT_GE(row.value("number_of_popup_shown", -1), 0);
        EXPECT_LE(row.value("number_of_popup_shown", 0), row.value("count", 0));
    }
    const std::string groupId = ShippedRemote("DISWP_G_ID");
    ASSERT_FALSE(groupId.empty());
    EXPECT_TRUE(groups.contains(std::stoi(groupId))) << "the remote group " << groupId << " has rows";
}

}  // namespace

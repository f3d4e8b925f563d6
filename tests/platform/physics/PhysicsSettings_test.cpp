/*
 * Checks how layer names and the layer collision matrix are filled from a settings file. Each test
 * changes or loads the settings and then reads the result back through LayerMask and Physics,
 * which hold it as static state. A load starts from a clean slate: earlier names and ignored pairs
 * do not survive it, even when the file cannot be used.
 */
#include "platform/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "tests/support/PhysicsFixture.h"

namespace {

using platform::LayerMask;
using platform::LogType;
using platform::Physics;
using platform::PhysicsSettings;

class PhysicsSettingsTest : public testing_support::PhysicsFixture {
protected:
    // Writes the text as the layer settings asset and then loads it the way the game does, so the
    // file must be written first.
    bool LoadText(const std::string& text) {
        WriteAsset("Settings/Layers.json", text);
        return PhysicsSettings::LoadFromAssets();
    }
};

TEST_F(PhysicsSettingsTest, TheShippedSettingsKeepPlayerAndSeatVolumesToThemselves) {
    const int playerTrigger = LayerMask::NameToLayer("PlayerTrigger");
    const int seatTrigger = LayerMask::NameToLayer("SeatTrigger");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(playerTrigger, layer),
                  layer != LayerMask::NameToLayer("Player"))
            << layer;
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(seatTrigger, layer),
                  layer != LayerMask::NameToLayer("Seat"))
            << layer;
    }
    // A control pair: the checks in the loop would mostly pass on a matrix that ignored
    // everything.
    EXPECT_FALSE(
        Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Worker"), LayerMask::NameToLayer("Item")));
}

TEST_F(PhysicsSettingsTest, ALoadReplacesTheNamesAndTheMatrix) {
    Physics::IgnoreLayerCollision(0, 1);
    platform::testing::LogRecorder log;
    ASSERT_TRUE(LoadText(R"({"layers": ["Default", "Fence", 7], "ignore": [["Fence", "Default"], ["Fence"],
                              ["Fence", "Moat"]], "collidesOnlyWith": {"Moat": ["Default"]}})"));
    EXPECT_EQ(LayerMask::NameToLayer("Fence"), 1);
    // The new file does not list Player, so the name is gone; names are replaced, not merged.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(1, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    // Layer 2 has no text name; a pair that is not a pair; "Moat" twice.
    EXPECT_EQ(log.count(LogType::Error), 4);
}

TEST_F(PhysicsSettingsTest, AMissingOrDamagedFileLeavesTheBuiltInNamesAndAFullMatrix) {
    // Every round first ignores layers 0 and 5, so the last check proves that a failed load resets
    // the matrix.
    for (const char* text : {"", "{\"layers\": [", "{\"layers\": {\"0\": \"Default\"}}"}) {
        Physics::IgnoreLayerCollision(0, 5);
        platform::testing::LogRecorder log;
        if (*text == '\0') {
            EXPECT_FALSE(PhysicsSettings::Load(folder() / "nowhere.json"));
        } else {
            LoadText(text);
        }
        EXPECT_EQ(log.count(LogType::Error), 1) << text;
        EXPECT_EQ(LayerMask::NameToLayer("UI"), 5) << text;
        EXPECT_EQ(LayerMask::NameToLayer("Player"), -1) << text;
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 5)) << text;
    }
}

}  // namespace

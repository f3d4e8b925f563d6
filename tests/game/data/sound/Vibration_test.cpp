/*
 * Checks the haptics switch, whose state is stored in PlayerPrefs as 1 for off and 0 for on. The
 * platform journal shows whether Vibrate reached the device.
 */
#include "game/data/sound/Vibration.h"

#include <gtest/gtest.h>

#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

class VibrationTest : public testing_support::EngineFixture {};

TEST_F(VibrationTest, HapticsSwitchedOffTapNothingAndTheSettingIsKept) {
    // Switching to false first makes the next call a real change, as an unchanged value is not
    // stored.
    Vibration::set_IsHapticOff(false);
    Vibration::set_IsHapticOff(true);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("HapticOff", -1), 1);
    Vibration::Vibrate();
    EXPECT_TRUE(platform::Journal::EntriesFor("Haptics").empty());
    Vibration::set_IsHapticOff(false);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("HapticOff", -1), 0);
    Vibration::Vibrate();
    EXPECT_EQ(platform::Journal::EntriesFor("Haptics").size(), 1u);
}

TEST_F(VibrationTest, AnUnchangedSettingWritesNothing) {
    Vibration::set_IsHapticOff(false);
    // With the key removed, a write by the next call would bring it back.
    platform::PlayerPrefs::DeleteKey("HapticOff");
    Vibration::set_IsHapticOff(false);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("HapticOff"));
}

}  // namespace

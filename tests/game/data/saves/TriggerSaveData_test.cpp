/*
 * Pins the stored form of a stage's trigger progress, a record of three maps. It is saved under
 * the key built from the stage, compared with a golden file and read back by the literal key, so a
 * change in key format or layout fails here.
 */
#include "game/data/saves/TriggerSaveData.h"

#include <gtest/gtest.h>

#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::TriggerSaveData;

class TriggerSaveDataTest : public testing_support::SaveTest {};

TEST_F(TriggerSaveDataTest, TheTriggerFileIsWrittenByteForByteAndReadsBackEqual) {
    TriggerSaveData progress;
    progress._savetriggerdata["TicketOffice_Unlock"] = 150;
    progress._remainingtriggerkeydata["KidsRide01_Unlock"] = {"TicketOffice_Unlock"};
    progress._areatriggerdata["Area01_Unlock"] = "Unlock";
    // Stored files are found by this key, so it stays "{stage}_Trigger".
    ASSERT_TRUE(LocalDatabase::SetRecord(TriggerSaveData::Key(Enums::Stage::Stage1), progress));
    ExpectGolden("Stage1_Trigger");

    TriggerSaveData read;
    ASSERT_EQ(LocalDatabase::GetData("Stage1_Trigger", read), LocalDatabase::Source::File);
    EXPECT_EQ(read._savetriggerdata, progress._savetriggerdata);
    EXPECT_EQ(read._remainingtriggerkeydata, progress._remainingtriggerkeydata);
    EXPECT_EQ(read._areatriggerdata, progress._areatriggerdata);
}

TEST_F(TriggerSaveDataTest, ANewRecordIsThreeEmptyMaps) {
    // Empty maps are still written out as members, so a new record has the same three names as a
    // filled one.
    EXPECT_EQ(platform::JsonRecord::Write(TriggerSaveData{}),
              R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
}

}  // namespace

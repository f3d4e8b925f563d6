/*
 * Runs the trigger manager's stage start against the real tables and a save folder, then checks
 * what it leaves in memory and on disk. The fixture loads the tables, starts an engine and sets
 * the user's stages before each test; a test may plant a trigger file, and `SceneAwake` then
 * either creates the first state or takes over the planted one.
 */
#include "game/park/TriggerManager.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "platform/core/loop/Engine.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::Azurel::TriggerManager;
using TALMERIX::DB::DataManager;

// The shipped tables, a player on `Stage2` whose furthest stage is still `Stage1`, and a running engine.
class TriggerManagerTest : public testing_support::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The tables must be parsed before anything looks up a stage, since the expected price is
        // read from them too.
        ASSERT_TRUE(ParsingManager::ParsingSet());
        engine_ = std::make_unique<platform::Engine>();
        DataManager::user.progressStage = Enums::Stage::Stage1;
        DataManager::user.SelectedStage = Enums::Stage::Stage2;
    }
    void TearDown() override {
        // The engine goes down before the base fixture does its own cleanup, the reverse of the
        // order in `SetUp`.
        engine_.reset();
        SaveTest::TearDown();
    }
    static nlohmann::json SavedTrigger() {
        // A file that was not written parses as JSON null instead of failing inside the parser.
        return nlohmann::json::parse(SavedJson("Stage2_Trigger").value_or("null"));
    }
    static int TicketOfficeCost() {
        // The expected price comes from the table, so these tests keep holding when the price is
        // retuned; the test below only asks that it be above zero.
        return TALMERIX::GameInfo::StageSettingInfo.at(Enums::Stage::Stage2)
            .FindTrigger("TicketOffice_Unlock")
            ->cost;
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(TriggerManagerTest, ANewStageArmsTheTicketOfficeAtItsFullPriceAndWritesTheFile) {
    TriggerManager::Instance().SceneAwake();
    const nlohmann::json saved = SavedTrigger();
    ASSERT_EQ(saved["_savetriggerdata"].size(), 1u);
    EXPECT_EQ(saved["_savetriggerdata"]["TicketOffice_Unlock"], TicketOfficeCost());
    EXPECT_GT(TicketOfficeCost(), 0);
    EXPECT_TRUE(saved["_remainingtriggerkeydata"].empty());
}

TEST_F(TriggerManagerTest, SavedProgressIsKeptAsItWas) {
    const std::string progress =
        R"({"_savetriggerdata":{"KidsRide01_Unlock":120},"_remainingtriggerkeydata":{"SnackShop_Unlock":["KidsRide01_Unlock"]},"_areatriggerdata":{"Area01_Unlock":"Unlock"}})";
    // The file has to exist before `SceneAwake`, which decides between a new stage and saved
    // progress.
    PlantJson("Stage2_Trigger", progress);
    TriggerManager& manager = TriggerManager::Instance();
    manager.SceneAwake();
    EXPECT_EQ(manager._triggerSaveData._savetriggerdata.at("KidsRide01_Unlock"), 120);
    EXPECT_EQ(SavedTrigger(), nlohmann::json::parse(progress));
}

TEST_F(TriggerManagerTest, TheFurthestStageIsBroughtUpToTheSelectedOneAndSaved) {
    TriggerManager::Instance().SceneAwake();
    EXPECT_EQ(DataManager::user.progressStage, Enums::Stage::Stage2);
    const nlohmann::json user = nlohmann::json::parse(SavedJson("User").value_or("null"));
    EXPECT_EQ(user["progressStage"], static_cast<int>(Enums::Stage::Stage2));
}

}  // namespace

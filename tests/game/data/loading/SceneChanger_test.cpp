#include "game/data/loading/SceneChanger.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/vocabulary/Enums.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReadWatch.h"

namespace {

using TALMERIX::DB::DataManager;

class SceneChangerTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        DataManager::user.SelectedStage = selected_;
        EngineFixture::TearDown();
    }

private:
    Enums::Stage selected_ = DataManager::user.SelectedStage;
};

// The data boot reads the selected stage's scene ahead, long before the loading screen asks for the stage:
// its file is read without a frame having run.
TEST_F(SceneChangerTest, TheSelectedStagesSceneIsReadAheadWithoutAFrame) {
    WriteAsset("Scenes/Stage3.json", R"({"objects": [{"name": "Gate"}]})");
    DataManager::user.SelectedStage = Enums::Stage::Stage3;
    testing_support::ReadWatch watch(folder() / "assets" / "Scenes");
    SceneChanger::PrepareFirstStage();
    EXPECT_TRUE(watch.WaitFor("Stage3.json")) << "the selected stage's scene was never read ahead";
}

}  // namespace

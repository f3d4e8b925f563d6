/*
 * Checks which sprites the set answers by name once a stage is loaded. The fixture writes a global
 * list and one for Stage2; the tests then load a stage through the shared instance, wait for the
 * load and look names up. A stage's own sprites come before global ones, and a later load replaces
 * what an earlier one offered.
 */
#include "game/data/pools/ResourcesPoolingManager.h"

#include <gtest/gtest.h>

#include "platform/core/objects/Ref.h"
#include "tests/support/PoolFixture.h"

namespace {

using TALMERIX::ResourcesPoolingManager;

class ResourcesPoolingManagerTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        // "Shared" stands in both lists with different sizes, 8 here and 16 for Stage2, so the
        // size shows which list answered. Stage1 gets no list.
        WriteAsset("Resources/Pools/Sprites/Global/sprites.json",
                   R"({"sprites": [{"name": "UI_System_Repair", "size": [64, 64]},
                                   {"name": "Shared", "size": [8, 8]}]})");
        WriteAsset("Resources/Pools/Sprites/Stage2/sprites.json",
                   R"({"sprites": [{"name": "Stage2_Map", "size": [256, 256]},
                                   {"name": "Shared", "size": [16, 16]}]})");
    }
    static ResourcesPoolingManager& sprites() { return ResourcesPoolingManager::Instance(); }
};

TEST_F(ResourcesPoolingManagerTest, AStageAnswersItsOwnSpritesAndTheGlobalOnes) {
    Await(sprites().SpriteLoad(Enums::Stage::Stage2));
    ASSERT_NE(sprites().GetSprite("Stage2_Map"), nullptr);
    ASSERT_NE(sprites().GetSprite("UI_System_Repair"), nullptr);
    EXPECT_EQ(sprites().GetSprite("Shared")->size().x, 16.0f);
    EXPECT_EQ(sprites().GetSprite("Nope"), nullptr);
}

TEST_F(ResourcesPoolingManagerTest, AStageWithoutSpritesAnswersNoneEvenForGlobalNames) {
    // Stage2 goes first so that there is something to drop: the nulls below show that loading
    // Stage1 cleared it.
    Await(sprites().SpriteLoad(Enums::Stage::Stage2));
    platform::testing::LogRecorder log;
    Await(sprites().SpriteLoad(Enums::Stage::Stage1));
    EXPECT_EQ(log.messages().back().text, "선택한 스테이지에 이미지가 없습니다.");
    EXPECT_EQ(sprites().GetSprite("UI_System_Repair"), nullptr);
    EXPECT_EQ(sprites().GetSprite("Stage2_Map"), nullptr);
}

TEST_F(ResourcesPoolingManagerTest, TheSetSurvivesTheSceneLoadThatFollowsItsCreation) {
    // Held from before the scene load, so the checks look at this same object and not at whatever
    // Instance() would answer by then.
    const platform::Ref<ResourcesPoolingManager> set = &sprites();
    Await(set->SpriteLoad(Enums::Stage::Stage2));
    ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
    ASSERT_TRUE(set);
    EXPECT_NE(set->GetSprite("Stage2_Map"), nullptr);
}

}  // namespace

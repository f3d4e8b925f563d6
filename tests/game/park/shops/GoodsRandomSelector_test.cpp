/*
 * Takes a souvenir from the object pool for each of two stages, lets its selector pick a look, and
 * counts the active ones. The count over all looks and the count over the stage's own looks must
 * both be 1, which together prove that the one visible look belongs to the stage.
 */
#include "game/park/shops/GoodsRandomSelector.h"

#include <gtest/gtest.h>

#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::DB::DataManager;

class GoodsRandomSelectorTest : public testing_support::AvatarTest {};

// A souvenir of the shipped template shows exactly one look, one of the selected stage's.
TEST_F(GoodsRandomSelectorTest, OneLookOfTheSelectedStageShows) {
    for (const Enums::Stage stage : {Enums::Stage::Stage1, Enums::Stage::Stage4}) {
        // Init takes no stage argument, so the selection has to be in place before it runs.
        DataManager::user.SelectedStage = stage;
        platform::GameObject* souvenir = ObjectPool::Instance().GetObjectFromPool("Goods");
        ASSERT_NE(souvenir, nullptr);
        souvenir->SetActive(true);
        auto* selector = souvenir->GetComponent<GoodsRandomSelector>();
        selector->Init();
        int shown = 0;
        for (const auto& look : selector->allMeshFilters) {
            shown += look->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        int ofStage = 0;
        for (const auto& look : selector->meshFilters.at(stage)) {
            ofStage += look->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(ofStage, 1) << "a look of the selected stage";
        // Once returned, the same souvenir may come back for Stage4 with its Stage1 look still
        // chosen.
        ObjectPool::Instance().ReturnObjectToPool(souvenir);
    }
}

}  // namespace

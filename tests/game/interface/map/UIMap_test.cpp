#include "game/interface/map/UIMap.h"

#include <gtest/gtest.h>

#include "game/data/helpers/ExtensionMethods.h"
#include "game/interface/map/StageSelectButton.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/interface/map/MapFixture.h"

namespace {

using TALMERIX::Component::UI::StageSelectButton;
using TALMERIX::DB::DataManager;

class UIMapTest : public testing_support::MapTest {
protected:
    static StageSelectButton& Button(UIMap& map, int stage) {
        return *map.contentsParent->transform()
                    .GetChild(stage)
                    ->gameObject()
                    .GetComponent<StageSelectButton>();
    }
    static bool Open(StageSelectButton& button) {
        return button.stageMoveButton->interactable() && !button.lockObj->activeSelf() &&
               !button.starlocklevel->gameObject().activeSelf();
    }
    static bool Firework(UIMap& map) { return map.firecracker->activeSelf(); }
};

// A stage opens once the stage before it reaches its top level by its own star data; a predecessor
// without settings keeps the stage locked, its number on the lock.
TEST_F(UIMapTest, AStageOpensOnlyWhenThePreviousStageIsAtItsTopLevel) {
    struct Case {
        int stage1Stars;
        bool stage2Open;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        SetStageStars(Enums::Stage::Stage1, c.stage1Stars);
        UIMap& map = OpenMap(false);
        EXPECT_TRUE(Open(Button(map, 0)));
        EXPECT_EQ(Open(Button(map, 1)), c.stage2Open) << "Stage1 at star level " << c.stage1Stars;
        EXPECT_EQ(Button(map, 1)._targetStarLevel, 3);
        StageSelectButton& third = Button(map, 2);
        EXPECT_FALSE(Open(third)) << "Stage3's predecessor has no settings row";
        EXPECT_EQ(third.starlocklevel->text(), "3");
        map.ReturnUI();
    }
}

// With no star data at all for the predecessor the stage is locked too.
TEST_F(UIMapTest, APredecessorNeverPlayedLocks) {
    UIMap& map = OpenMap(false);
    EXPECT_FALSE(Open(Button(map, 1)));
    EXPECT_EQ(Button(map, 1).starlocklevel->text(), "2");
}

// The first stage beyond the furthest reached celebrates at the first opening after the new-map flag; a
// closing within the second cancels the firework's wait, so a celebration after reopening keeps its own
// full second.
TEST_F(UIMapTest, ClosingDuringACelebrationCancelsItsFireworkWait) {
    SetStageStars(Enums::Stage::Stage1, 3);
    UIMap* map = &OpenMap(true);
    EXPECT_TRUE(Open(Button(*map, 1)));
    EXPECT_TRUE(Firework(*map));
    engine().RunFor(0.5);
    map->PushCancelBTN();
    EXPECT_FALSE(map->MapCancelToken.has_value());

    map = &OpenMap(true);
    EXPECT_TRUE(Firework(*map));
    engine().RunFor(0.7);
    EXPECT_TRUE(Firework(*map)) << "the first celebration's wait hid the second one's firework";
    engine().RunFor(0.5);
    EXPECT_FALSE(Firework(*map));
}

// Without the new-map flag, or once the stage beyond is already reached, nothing celebrates.
TEST_F(UIMapTest, NoCelebrationWithoutTheFlagOrForAStageAlreadyReached) {
    SetStageStars(Enums::Stage::Stage1, 3);
    UIMap& quiet = OpenMap(false);
    EXPECT_FALSE(Firework(quiet));
    quiet.ReturnUI();
    DataManager::user.progressStage = Enums::Stage::Stage2;
    UIMap& reached = OpenMap(true);
    EXPECT_FALSE(Firework(reached));
}

// Pressing the selected stage's button only closes the map: no curtain, no cancel flag.
TEST_F(UIMapTest, TheSelectedStagesButtonOnlyClosesTheMap) {
    UIMap& map = OpenMap(false);
    Button(map, 0).PushStageBTN();
    EXPECT_TRUE(Resting(map.gameObject()));
    EXPECT_FALSE(TALMERIX::ExtensionMethods::isCancel);
    EXPECT_FALSE(ObjectPool::Instance().GetLoadingObject()->activeSelf());
}

// Each row passed adds its height, the gap and its own index.
TEST_F(UIMapTest, TheScrollPositionAddsEachPassedRowsIndex) {
    UIMap& map = OpenMap(false);
    for (const auto& [stage, y] : {std::pair{-1, 0.0f}, {0, 0.0f}, {1, 200.0f}, {2, 401.0f}, {3, 603.0f}}) {
        map.SetScrollPosition(stage);
        EXPECT_FLOAT_EQ(map.contentsParent->anchoredPosition().y, y) << "stage " << stage;
        EXPECT_FLOAT_EQ(map.contentsParent->anchoredPosition().x, 0.0f);
    }
}

}  // namespace

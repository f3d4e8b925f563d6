/*
 * Checks how an area opens: from saved purchases at load, or by paying its pad, with star points
 * and a level gate deciding when a pad is within reach. The fixture replaces the stage's area and
 * trigger tables with small ones, and each test plants a save or sets points and level, builds the
 * areas, calls `Load` and then looks at the area objects, the area manager and the saved file. The
 * order matters, because `Load` is what restores the state of the objects already built.
 */
#include "game/park/areas/AreaSet.h"

#include <gtest/gtest.h>

#include "game/park/areas/AreaManager.h"
#include "game/park/areas/AreaUnlockTrigger.h"
#include "game/park/chain/LockTrigger.h"
#include "tests/support/PadFixture.h"

namespace {

using TALMERIX::Area;
using TALMERIX::AreaManager;
using TALMERIX::AreaSet;
using TALMERIX::AreaUnlockTrigger;
using TALMERIX::Azurel::LockTrigger;

// Three areas of Stage1, each with its open and closed objects, its centre and its pad; the areas open at
// 10, 20 and 30 star points; each area pad needs the ticket office's pad.
class AreaSetTest : public testing_support::PadTest {
protected:
    struct Made {
        AreaSet* set = nullptr;
        AreaUnlockTrigger* pad = nullptr;
    };

    void SetUp() override {
        PadTest::SetUp();
        office_ = Make({.key = FacilityKeys::TicketOffice});
        Pad(office_);
        Stage().AreaInfo = {{Area::Area01_Unlock, 10}, {Area::Area02_Unlock, 20}, {Area::Area03_Unlock, 30}};
        Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10),
                               Key("Area01_Unlock", 100, {"TicketOffice_Unlock"}, 4),
                               Key("Area02_Unlock", 200, {"TicketOffice_Unlock"}),
                               Key("Area03_Unlock", 300, {"TicketOffice_Unlock"})};
        user().set_StageMoney(1000.0f);
    }
    void TearDown() override {
        // The stage's table outlives the test, so the areas replaced in `SetUp` are put back for
        // the tests that follow.
        Stage().AreaInfo = savedAreas_;
        PadTest::TearDown();
    }

    Made MakeArea(Area area, platform::Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create(platform::Enum<Area>::Name(area));
        // The object stays inactive until its fields are filled in, so the area does not start up
        // with an empty key or missing references.
        object->SetActive(false);
        object->transform().set_position(at);
        Made made;
        made.set = object->AddComponent<AreaSet>();
        made.set->Area = area;
        made.set->areaObj = Child(*object, "Open");
        made.set->areaOffObj = Child(*object, "Closed");
        made.set->centerPos = &Child(*object, "Center")->transform();
        // The pad's trigger type is the area's number plus 8, so the areas must keep the same
        // order in both enums. The pad stands 3 units in front of the area's position along
        // negative z.
        made.pad = &PadUnder<AreaUnlockTrigger>(
            object->transform(), static_cast<TriggerType>(static_cast<int>(area) + 8), {0, 0, -3});
        made.set->areaTrigger = made.pad;
        object->SetActive(true);
        return made;
    }
    std::vector<Made> MakeAreas() {
        return {MakeArea(Area::Area01_Unlock, {20, 0, 0}), MakeArea(Area::Area02_Unlock, {30, 0, 0}),
                MakeArea(Area::Area03_Unlock, {40, 0, 0})};
    }
    static void Points(int points) { user().stageStarData[Enums::Stage::Stage1].StarPoint = points; }
    static void Level(int level) { user().stageStarData[Enums::Stage::Stage1].StarLevel = level; }
    // An area counts as open only when its lock flag, its open object and its closed object all
    // agree, so a half-finished switch fails the test.
    static bool Open(const Made& area) {
        return !area.set->isLock && area.set->areaObj->activeSelf() && !area.set->areaOffObj->activeSelf();
    }
    static platform::GameObject* Child(platform::GameObject& parent, const char* name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    Parts office_;

private:
    // Copied when the fixture is constructed, which is before `SetUp` overwrites the table.
    std::map<Area, int> savedAreas_ = Stage().AreaInfo;
};

TEST_F(AreaSetTest, BoughtAreasRestoreOpenWhateverThePoints) {
    // Area01 and Area02 are recorded as bought, while Area03 is merely armed with its 300 still to
    // pay.
    PlantJson("Stage1_Trigger", R"({"_savetriggerdata":{"Area03_Unlock":300},"_remainingtriggerkeydata":{},)"
                                R"("_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock"}})");
    Points(15);
    const std::vector<Made> areas = MakeAreas();
    Load();
    EXPECT_TRUE(Open(areas[0]));
    EXPECT_TRUE(Open(areas[1])) << "bought below its threshold of 20: what was paid for is kept";
    EXPECT_FALSE(Open(areas[2]));
    // The last area is the highest one opened: 2 here, and 0 in the next test, where none is open.
    EXPECT_EQ(AreaManager::Instance().lastArea, 2);
}

TEST_F(AreaSetTest, APassedThresholdWithoutThePadPaidStaysClosed) {
    Points(25);
    const std::vector<Made> areas = MakeAreas();
    Load();
    EXPECT_FALSE(Open(areas[1]));
    // `IsOpen` answers from the points alone: 25 is at least 20 but below 30. Area02 itself stays
    // closed because its pad was never paid, so the two answers must not be used for one another.
    EXPECT_TRUE(AreaManager::IsOpen(TriggerType::Area02_Unlock)) << "25 points reach Area02's 20";
    EXPECT_FALSE(AreaManager::IsOpen(TriggerType::Area03_Unlock));
    EXPECT_EQ(AreaManager::Instance().lastArea, 0);
}

TEST_F(AreaSetTest, PayingAnAreaPadOpensItRecordsItAndGrantsItsStars) {
    // The saved file arms Area01's pad from the start, so the ticket office need not be paid
    // first.
    PlantJson("Stage1_Trigger", R"({"_savetriggerdata":{"Area01_Unlock":100},"_remainingtriggerkeydata":{},)"
                                R"("_areatriggerdata":{}})");
    const std::vector<Made> areas = MakeAreas();
    Load();
    ASSERT_TRUE(Shown(*areas[0].pad));
    StandOn(*areas[0].pad, 1.2);
    EXPECT_TRUE(Open(areas[0]));
    EXPECT_EQ(AreaManager::Instance().lastArea, 1);
    // The purchase has to reach the file, since a later load restores open areas from this record.
    EXPECT_EQ(SavedTrigger()["_areatriggerdata"], nlohmann::json::parse(R"({"Area01_Unlock":"Unlock"})"));
    // The 4 is the last argument of Area01's row in `SetUp`.
    EXPECT_EQ(user().StagePoint(), 4) << "the pad's star points, flown from the centre";
}

// A gate at level 5 over Area01's pad: at level 4 nothing shows; once the level is 5, the check after a
// level-up shows the pad and arms it at its table price.
TEST_F(AreaSetTest, AGateShowsItsAreaPadAtItsLevel) {
    const std::vector<Made> areas = MakeAreas();
    platform::GameObject* sign = platform::GameObject::Create("Lock");
    // Inactive until the trigger type and level are set, so the gate starts up knowing which pad
    // it holds back.
    sign->SetActive(false);
    LockTrigger* gate = sign->AddComponent<LockTrigger>();
    gate->_triggerType = TriggerType::Area01_Unlock;
    gate->_unlocklevel = 5;
    sign->SetActive(true);
    Level(4);
    Load();
    EXPECT_FALSE(Shown(*areas[0].pad));
    EXPECT_TRUE(sign->activeSelf());
    manager().LockTrigger_Check();
    EXPECT_FALSE(Shown(*areas[0].pad)) << "still at level 4";
    // Changing the level does nothing to the pad by itself; the check that follows is what
    // compares it with the gate's 5.
    Level(5);
    manager().LockTrigger_Check();
    EXPECT_TRUE(Shown(*areas[0].pad));
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(SavedTrigger()["_savetriggerdata"]["Area01_Unlock"], 100);
}

TEST_F(AreaSetTest, TheLargestPriceInReachCountsTheNextAreaOnceItsPointsAreThere) {
    MakeAreas();
    Load();
    // With no points, Area01's price of 100 is left out although it is the next area.
    EXPECT_EQ(manager().GetBiggerstCost(), 10) << "only the ticket office is armed";
    // 10 points meet Area01's threshold exactly, so its 100 outweighs the armed 10. Area02's 200
    // stays out, as it needs 20 points.
    Points(10);
    EXPECT_EQ(manager().GetBiggerstCost(), 100) << "Area01 is next and its points are reached";
}

}  // namespace

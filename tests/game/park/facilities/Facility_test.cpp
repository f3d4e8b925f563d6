/*
 * Checks a facility's life from locked to built to upgraded, with the records, models, staff,
 * stars, camera and saved files that change along the way. Unlocking takes level -1 to 0. An
 * upgrade to a level with one variant applies at once; with several it opens a popup, holds the
 * camera, and changes the level only when a variant is confirmed. Several effects, such as saving
 * and the camera's return, arrive over later frames, so tests run the engine before checking them.
 */
#include "game/park/facilities/Facility.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "tests/support/FacilityFixture.h"

namespace {

using TALMERIX::CameraManager;
using TALMERIX::Component::UI::FacilityUpgradeUI;

class FacilityTest : public testing_support::FacilityTest {
protected:
    // Star points of the selected stage.
    static int Stars() {
        auto& user = TALMERIX::DB::DataManager::user;
        return user.stageStarData[user.SelectedStage].StarPoint;
    }
    // The card of variant `index` in the open upgrade popup.
    static TALMERIX::Component::UI::FacilityUpgradeUIContent& Card(int index) {
        // Instance() is null while no popup is open, so call this only between an upgrade that
        // offers variants and its confirm. An index past the last card throws.
        return *FacilityUpgradeUI::Instance()->contentList.at(static_cast<std::size_t>(index));
    }
};

// A scene facility without a record gets the default one and stays locked; the plaza starts built.
TEST_F(FacilityTest, AFacilityWithoutARecordGetsTheDefaultAndStaysLocked) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01});
    Parts plaza = Make({.key = FacilityKeys::MainPlace, .pad = false, .staff = false});
    EXPECT_EQ(ride.record().Level, -1);
    // Child 0 of the building carries the level 0 look. It is hidden here because the level is -1,
    // and later tests find it hidden again once level 1 is shown.
    EXPECT_FALSE(ride.building->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(plaza.record().Level, 0);
    EXPECT_TRUE(plaza.Model(0, 0).activeInHierarchy());
    // As the manager's start step does when a stage scene starts.
    manager().BuildingSort();
    EXPECT_EQ(manager().sortedUnlockKeys, std::vector<FacilityKeys>{FacilityKeys::MainPlace});
    EXPECT_EQ(manager().MaximumUserCount, 0) << "the plaza adds no capacity";
}

TEST_F(FacilityTest, TheRegistryRefusesASecondFacilityOfOneKey) {
    Parts first = Make({.key = FacilityKeys::KidsRide01});
    // The recorder starts after the first facility is made, so the one error it counts belongs to
    // the second. The lookup must still answer the first.
    platform::testing::LogRecorder log;
    Make({.key = FacilityKeys::KidsRide01, .position = {10, 0, 0}});
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(manager().GetBuilding(FacilityKeys::KidsRide01), first.building);
}

TEST_F(FacilityTest, UnlockingTheTicketOfficeOpensThePark) {
    Parts office = Make({.key = FacilityKeys::TicketOffice});
    const int stars = Stars();
    // The argument is the number of stars granted for the unlock, which is why the balance is
    // expected to rise by 3.
    office.facility->_buildingSetController->UnLock(3);
    engine().RunFrames(10);
    EXPECT_EQ(office.record().Level, 0);
    EXPECT_FALSE(office.record().HireStaff) << "its staff comes from its staff pad";
    EXPECT_TRUE(office.Model(0, 0).activeInHierarchy());
    EXPECT_TRUE(Playing("SE_SplashmoorIsOpened"));
    EXPECT_TRUE(office.pad->gameObject().activeSelf()) << "the service pad shows once the office is built";
    EXPECT_EQ(manager().MaximumUserCount, 0) << "the ticket office adds no capacity";
    EXPECT_EQ(Stars(), stars + 3);
    EXPECT_TRUE(SavedJson("User").has_value());
    const auto stage = SavedJson("Stage1");
    ASSERT_TRUE(stage.has_value());
    // The saved text is searched as it stands, so this also depends on Level being written first
    // in the record.
    EXPECT_NE(stage->find(R"("TicketOffice":{"Level":0)"), std::string::npos) << *stage;
}

TEST_F(FacilityTest, UnlockingARideHiresItsStaffAtOnceWithoutTheCamera) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .maxWaiting = 8});
    ride.facility->_buildingSetController->UnLock(0);
    engine().RunFrames(10);
    EXPECT_TRUE(ride.record().HireStaff);
    EXPECT_FALSE(ride.pad->gameObject().activeSelf()) << "a staffed facility hides its pad for good";
    EXPECT_TRUE(Playing("SE_Build"));
    // The camera was never sent to the new staff member, unlike a hire from the staff pad.
    EXPECT_TRUE(CameraManager::IsCameraReady());
    EXPECT_EQ(manager().MaximumUserCount, 8);
}

TEST_F(FacilityTest, UnlockingThePhotoZoneLeavesItsStaffUnhired) {
    Parts photo = Make({.key = FacilityKeys::PhotoZone});
    photo.facility->_buildingSetController->UnLock(0);
    EXPECT_EQ(photo.record().Level, 0);
    // Unlike the kids' ride, this facility does not hire its staff as part of the unlock.
    EXPECT_FALSE(photo.record().HireStaff);
}

TEST_F(FacilityTest, BuiltFacilitiesAreSortedByKeyAndUnlockingTwiceDoesNothing) {
    Parts snack = Make({.key = FacilityKeys::SnackShop, .maxWaiting = 4});
    Parts office = Make({.key = FacilityKeys::TicketOffice});
    Parts ride = Make({.key = FacilityKeys::KidsRide02, .maxWaiting = 5});
    // The unlock order differs from the key order on purpose, so a list kept in order of unlocking
    // would fail. The capacity is 4 for the shop plus 5 for the ride, with nothing from the
    // office.
    snack.facility->_buildingSetController->UnLock(0);
    office.facility->_buildingSetController->UnLock(0);
    ride.facility->_buildingSetController->UnLock(0);
    EXPECT_EQ(manager().sortedUnlockKeys,
              (std::vector<FacilityKeys>{FacilityKeys::TicketOffice, FacilityKeys::KidsRide02,
                                         FacilityKeys::SnackShop}));
    EXPECT_EQ(manager().MaximumUserCount, 9);
    // A second unlock must neither raise the level nor count the ride's 5 again, which would give
    // 14.
    ride.facility->_buildingSetController->UnLock(0);
    EXPECT_EQ(ride.record().Level, 0);
    EXPECT_EQ(manager().MaximumUserCount, 9);
}

// A restored park counts the same capacity as the park in play.
TEST_F(FacilityTest, RestoreShowsTheSavedLevelAndVariantAndCountsCapacity) {
    auto& record = TALMERIX::DB::DataManager::stageData().buildingDatas[FacilityKeys::KidsRide01];
    // The variant is written to the record before the facility is made, so that the facility finds
    // it when it sets itself up.
    record.ModelingIndex = 2;
    Parts ride = Make(
        {.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 1, .hired = true, .maxWaiting = 7});
    EXPECT_TRUE(ride.Model(1, 2).activeInHierarchy());
    EXPECT_FALSE(ride.Model(1, 0).activeSelf());
    EXPECT_FALSE(ride.building->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(manager().MaximumUserCount, 7);
}

TEST_F(FacilityTest, AnUpgradeWithOneVariantTakesEffectAtOnce) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    bool changed = false;
    office.facility->_buildingSetController->Upgrade(2, [&changed] { changed = true; });
    // No frames are run: the level, the callback and the model swap are complete when Upgrade
    // returns.
    EXPECT_EQ(office.record().Level, 1);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(office.building->isUpgrade);
    EXPECT_TRUE(office.Model(1, 0).activeInHierarchy());
    EXPECT_FALSE(office.building->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(FacilityUpgradeUI::Instance(), nullptr);
}

TEST_F(FacilityTest, AnUpgradeWithThreeVariantsWaitsForTheConfirm) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 0, .hired = true});
    bool changed = false;
    // Level 1 offers three variants, so this call only opens the choice. The callback is kept and
    // runs on the confirm.
    ride.facility->_buildingSetController->Upgrade(2, [&changed] { changed = true; });
    EXPECT_EQ(ride.record().Level, 0) << "the level waits for the player's choice";
    EXPECT_TRUE(ride.building->isUpgrade);
    EXPECT_FALSE(TALMERIX::ProductionManager::Instance().isBuildingChoise);
    ASSERT_NE(FacilityUpgradeUI::Instance(), nullptr);
    EXPECT_EQ(CameraManager::Instance()._state, CameraManager::CameraMoveState::Wait);

    // Variant 2 is previewed but variant 1 confirmed, so the confirm has to hide the previewed
    // model as well as show and record the chosen one.
    Card(2).OnclickPreviewButton();
    EXPECT_TRUE(ride.Model(1, 2).activeSelf());
    Card(1).OnclickConfirmButton();
    EXPECT_EQ(ride.record().Level, 1);
    EXPECT_EQ(ride.record().ModelingIndex, 1);
    EXPECT_TRUE(ride.Model(1, 1).activeSelf());
    EXPECT_FALSE(ride.Model(1, 2).activeSelf());
    EXPECT_FALSE(ride.building->isUpgrade);
    EXPECT_TRUE(changed);
    EXPECT_EQ(FacilityUpgradeUI::Instance(), nullptr);
    // The popup closes with the confirm, but the camera needs some frames to return, and
    // isBuildingChoise is checked only after that.
    EXPECT_TRUE(engine().RunUntil(180, [] { return CameraManager::IsCameraReady(); }))
        << "waited for the confirm to release the waiting camera";
    EXPECT_TRUE(TALMERIX::ProductionManager::Instance().isBuildingChoise);
}

// A card past the level's variants previews nothing; the old model stays hidden as the upgrade left it.
TEST_F(FacilityTest, APreviewPastTheVariantsShowsNothing) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 0, .hired = true});
    ride.facility->_buildingSetController->Upgrade(0, nullptr);
    ride.facility->Preview(5);
    for (int variant = 0; variant < 3; ++variant) {
        EXPECT_FALSE(ride.Model(1, variant).activeSelf()) << "variant " << variant;
    }
    // With no model shown the answer is 3, one past the last valid index, so a caller must compare
    // it with the variant count before using it as an index.
    EXPECT_EQ(ride.facility->GetCurrentModelingIndex(1), 3) << "none shown answers the variant count";
    Card(0).OnclickConfirmButton();
    EXPECT_TRUE(ride.Model(1, 0).activeSelf());
}

// Variant 2 is the premium one: from then on each service pays the premium income row.
TEST_F(FacilityTest, ConfirmingVariantTwoPaysThePremiumRow) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 0, .hired = true});
    ride.facility->_buildingSetController->Upgrade(0, nullptr);
    // The first argument is the chosen variant and the second the stars to grant.
    ride.facility->ConfirmUpgrade(2, 0);
    EXPECT_EQ(ride.pile->_buildingmoneytype, BuildingProductType::Premium);
    ride.pile->Income();
    // The income row is indexed by level, and the confirm has just raised the ride to level 1.
    EXPECT_EQ(ride.pile->Money,
              TALMERIX::GameInfo::GetInComeMoney(FacilityKeys::KidsRide01, BuildingProductType::Premium)[1]);
}

// A confirm that finds the camera free still frees the avatar, grants the stars and saves.
TEST_F(FacilityTest, AConfirmWithTheCameraNotWaitingStillFreesGrantsAndSaves) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 0, .hired = true});
    ride.facility->_buildingSetController->Upgrade(0, nullptr);
    // Ends the camera's wait by hand, so that the confirm below finds nothing to release and has
    // to do the rest of its work regardless.
    CameraManager::Instance().ReleaseWaitCam();
    ASSERT_TRUE(engine().RunUntil(180, [] { return CameraManager::IsCameraReady(); }))
        << "waited for the camera to settle before the confirm";
    const int stars = Stars();
    ride.facility->ConfirmUpgrade(1, 4);
    engine().RunFrames(5);
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_EQ(Stars(), stars + 4);
    const auto stage = SavedJson("Stage1");
    ASSERT_TRUE(stage.has_value());
    EXPECT_NE(stage->find(R"("KidsRide01":{"Level":1,"ModelingIndex":1)"), std::string::npos) << *stage;
}

// The staff pad's hire: the camera visits the new staff member (this scene has no cameras, so the visit
// itself is over at once), the member appears on the way, the stars are granted and the player record
// saved; the tutorial's stagings wait until the visit's time is up and the avatar is free again.
TEST_F(FacilityTest, AStaffPadHireIsStagedWithTheCamera) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .level = 0});
    ride.record().HireStaff = true;
    const int stars = Stars();
    // The hire runs as a task that nobody awaits; it advances while the engine runs, so the checks
    // below sample it at chosen times.
    ride.facility->_buildingSetController->HireStaff(ride.staff, 5, true).Forget();
    // Guards the access to element 0 on the next line.
    ASSERT_EQ(TALMERIX::WorkerManager::Instance().allStaff.size(), 1u);
    platform::GameObject& member = TALMERIX::WorkerManager::Instance().allStaff[0]->gameObject();
    engine().RunFor(0.2);
    EXPECT_FALSE(member.activeSelf()) << "the member appears once the camera is on its way";
    EXPECT_FALSE(TALMERIX::ProductionManager::Instance().staffCamMove);
    // This makes 0.45 s since the hire began, so the member has to appear somewhere between 0.2 s
    // and 0.45 s.
    engine().RunFor(0.25);
    EXPECT_TRUE(member.activeSelf());
    EXPECT_EQ(Stars(), stars + 5);
    EXPECT_TRUE(SavedJson("User").has_value());
    ASSERT_TRUE(engine().RunUntil(60 * 5, [] {
        return TALMERIX::ProductionManager::Instance().staffCamMove;
    })) << "waited for the staging to end";
    EXPECT_TRUE(stick().isjoyStickMove);
}

}  // namespace

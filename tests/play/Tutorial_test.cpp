#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/stars/LevelUp.h"
#include "game/park/trash/TrashBox.h"
#include "platform/core/loop/Application.h"
#include "platform/core/scenes/Resources.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/NearLevel2Park.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using testing_support::kOfficeBuilt;
using testing_support::kRideArmed;
using testing_support::NearLevel2User;

using TALMERIX::CameraManager;
using TALMERIX::ProductionManager;
using TALMERIX::TrashBox;
using TALMERIX::TutorialOrder;
using TALMERIX::Attraction::Attraction_Type4;
using TALMERIX::Azurel::TriggerManager;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::DB::DataManager;

constexpr const char* kOfficePad = "TicketOffice_Unlock";
constexpr const char* kRidePad = "KidsRide01_Unlock";
constexpr const char* kTowerPad = "KidsDropTower01_Unlock";

const TALMERIX::Component::Trigger::MoneyTrigger* PadOf(const char* key) {
    return TriggerManager::Instance().FindTrigger(key);
}
bool Shown(const char* key) {
    const auto* pad = PadOf(key);
    return pad && pad->gameObject().activeInHierarchy();
}
int Order() {
    return ProductionManager::Instance().tutorialOrder;
}
// What the HUD's guide label shows; none while it is hidden.
std::optional<std::string> Guide() {
    auto* hud = TALMERIX::Component::UI::UIIndicator::Existing();
    const platform::TextMeshProUGUI* label = hud ? hud->_tutoraltext.Get() : nullptr;
    if (label == nullptr || !label->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    return label->text();
}
std::string RowText(TutorialOrder order) {
    return TALMERIX::GameInfo::TutorialData.at(order)
        .tutorialGuideText[static_cast<int>(LanguageManager::Lang)];
}
bool Steerable() {
    return UIJoystick::Instance().isjoyStickMove;
}
Building& BuildingOf(FacilityKeys key) {
    return *FacilityManager::Instance().GetBuilding(key);
}
// The scripted camera flies and stands where the follow offset puts it over `target`.
bool CameraVisits(const platform::Transform& target) {
    const CameraManager& camera = CameraManager::Instance();
    if (!camera._moveCamObject || !camera._moveCamObject->activeSelf() || !camera._moveCam ||
        !camera._playerFollowCam) {
        return false;
    }
    const platform::Vector3 want = target.position() + camera._playerFollowCam->followOffset();
    return (camera._moveCam->transform().position() - want).magnitude() < 0.05f;
}
// The player walks onto `key`'s pad once they may steer, and stays until it is paid.
bool PayPad(platform::Engine& engine, const char* key) {
    if (!engine.RunUntil(60 * 15, Steerable)) {
        return false;
    }
    const platform::Vector3 at = PadOf(key)->transform().position();
    return testing_support::WalkTo(
               engine, at, [] {}, 60 * 30) &&
           engine.RunUntil(60 * 5, [key] { return !Shown(key); });
}

// The player empties the carried towels into the nearest trash box once the stack is full.
bool EmptyWhenFull(platform::Engine& engine) {
    const auto& avatar = TALMERIX::Component::Players::Player::Instance();
    if (avatar.GetObjectCount() < avatar.maxCount()) {
        return true;
    }
    const TrashBox* nearest = nullptr;
    for (const TrashBox* box : platform::Object::FindObjectsOfType<TrashBox>()) {
        const float far = (box->transform().position() - avatar.transform().position()).magnitude();
        if (!nearest || far < (nearest->transform().position() - avatar.transform().position()).magnitude()) {
            nearest = box;
        }
    }
    return nearest &&
           testing_support::WalkTo(
               engine, nearest->transform().position(), [] {}, 60 * 30) &&
           engine.RunUntil(60 * 5, [&avatar] { return avatar.GetObjectCount() == 0; });
}

// The player picks up the towels the first ride left, so it takes visitors again.
bool CleanRide(platform::Engine& engine) {
    const auto* ride = BuildingOf(FacilityKeys::KidsRide01).gameObject().GetComponent<Attraction_Type4>();
    while (ride && !ride->Trashes.empty()) {
        if (!EmptyWhenFull(engine) || !ride->Trashes.front() ||
            !testing_support::WalkTo(
                engine, ride->Trashes.front()->transform().position(), [] {}, 60 * 30)) {
            return false;
        }
        engine.RunFrames(10);
    }
    return EmptyWhenFull(engine);
}

// The player repairs the first ride when it has broken down, standing on its repair pad until it runs.
bool RepairRide(platform::Engine& engine) {
    Building& ride = BuildingOf(FacilityKeys::KidsRide01);
    if (!ride.isBroken) {
        return true;
    }
    const auto* system = ride._facility ? ride._facility->_maintenanceSystem.Get() : nullptr;
    const auto* pad = system ? system->_maintenaceTrigger.Get() : nullptr;
    return pad &&
           testing_support::WalkTo(
               engine, pad->transform().position(), [] {}, 60 * 30) &&
           engine.RunUntil(60 * 30, [&ride] { return !ride.isBroken; });
}

// The player serves as a new park needs it: at the ticket office's serve point, then at the first ride's,
// which runs only with someone there, picking up the towels it leaves, until `done` holds; false after
// about three minutes of game time.
bool ServeUntil(platform::Engine& engine, const std::function<bool()>& done) {
    constexpr float kTurnSeconds = 8.0f;
    constexpr int kTurns = 12;
    const FacilityKeys points[] = {FacilityKeys::TicketOffice, FacilityKeys::KidsRide01};
    for (int turn = 0; turn < kTurns && !done(); ++turn) {
        const platform::Vector3 at = BuildingOf(points[turn % 2]).serveTrigger->transform().position();
        if (!engine.RunUntil(60 * 10, Steerable) || !CleanRide(engine) || !RepairRide(engine) ||
            !testing_support::WalkTo(
                engine, at, [] {}, 60 * 30)) {
            return false;
        }
        engine.RunUntil(static_cast<int>(kTurnSeconds * 60.0f), done);
    }
    return done();
}

enum Wait {
    kBoot = 1,
    kFirstText,
    kQuietStart,
    kOfficePaid,
    kCelebration,
    kRideStaged,
    kRidePaid,
    kTicketVisit,
    kTicketsSold,
    kRideVisit,
    kRestartStepBack,
    kRideVisitAgain,
};
const std::initializer_list<const char*> kWaits = {
    "Stage1 to become playable",
    "the first step's guide text",
    "a first step without arrow or camera, with the avatar free",
    "the ticket office's pad to be paid",
    "the celebration to hold the tutorial and end",
    "the first ride's pad to show during a camera visit, the order 1 saved and its text",
    "the first ride's pad to be paid, advancing to order 2",
    "the camera to visit the ticket office's serve point while the drop tower's pad stays back",
    "five tickets sold from the serve point to advance to order 3",
    "the camera to visit the first ride for its visits",
    "the restarted park to step order 3 back to 2 and enter 3 again",
    "the first ride's visit to run again after the restart",
};

// A new player on a fresh Stage1: the guide asks for the ticket office without arrow or camera; paying it
// runs the celebration, then the first ride's pad is shown with a camera visit; paying that shows the
// ticket office, where the player sells five tickets; the step for the ride's visits then flies to the ride.
int FirstSteps(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    if (!engine.RunUntil(60 * 3, [] { return Guide() == RowText(TutorialOrder::Build_TicketOffice); })) {
        return kFirstText;
    }
    const bool quiet = engine.RunUntil(60 * 2, [] {
        return !CameraManager::IsCameraReady() || ProductionManager::Instance().arrows.WorldArrowShown() ||
               !Steerable();
    });
    if (quiet || Order() != 0) {
        return kQuietStart;
    }
    if (!PayPad(engine, kOfficePad)) {
        return kOfficePaid;
    }
    if (ProductionManager::Instance().tutorialPlay ||
        !engine.RunUntil(60 * 10, [] { return ProductionManager::Instance().tutorialPlay; })) {
        return kCelebration;
    }
    const auto* ridePad = PadOf(kRidePad);
    const bool staged =
        engine.RunUntil(60 * 5, [ridePad] { return Shown(kRidePad) && CameraVisits(ridePad->transform()); });
    if (!staged || Order() != 1 || DataManager::tutorialData.TutorialCount != 1 ||
        !engine.RunUntil(60 * 3, [] { return Guide() == RowText(TutorialOrder::Build_Attraction01); })) {
        return kRideStaged;
    }
    if (!PayPad(engine, kRidePad) || Order() != 2 || DataManager::tutorialData.TutorialCount != 2) {
        return kRidePaid;
    }
    const platform::Transform& serve = BuildingOf(FacilityKeys::TicketOffice).serveTrigger->transform();
    if (!engine.RunUntil(60 * 10, [&serve] { return CameraVisits(serve); }) || Shown(kTowerPad) ||
        !engine.RunUntil(60 * 5, [] { return Guide() == RowText(TutorialOrder::Visit_Themepark01); })) {
        return kTicketVisit;
    }
    if (!ServeUntil(engine, [] { return Order() == 3; }) || DataManager::tutorialData.TutorialCount != 3 ||
        Shown(kTowerPad)) {
        return kTicketsSold;
    }
    const platform::Transform& ride = BuildingOf(FacilityKeys::KidsRide01).transform();
    return engine.RunUntil(60 * 5, [&ride] { return CameraVisits(ride); }) ? 0 : kRideVisit;
}

// The player left at order 3 and comes back: the stage start steps the order back to 2 (the ride is built)
// and the open drop-tower pad enters order 3 again, whose camera visit of the first ride runs again.
int Restart(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    if (Order() != 3 || DataManager::tutorialData.TutorialCount != 3) {
        return kRestartStepBack;
    }
    const platform::Transform& ride = BuildingOf(FacilityKeys::KidsRide01).transform();
    return engine.RunUntil(60 * 8, [&ride] { return CameraVisits(ride); }) ? 0 : kRideVisitAgain;
}

constexpr const char* kTutorialDone =
    R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})";

enum UpgradeWait {
    kUpgradeBoot = 1,
    kLevelUp,
    kWindow,
    kWindowSize,
    kPopup,
    kLessonEnd,
};
const std::initializer_list<const char*> kUpgradeWaits = {
    "Stage1 to become playable",
    "the level-up popup at level 2 after paying the first ride, and its continue tap",
    "the tutorial window on the upgrade entry, with the avatar held",
    "the window on the entry to keep the size it was made with, so that a tap beside it misses it",
    "the window's button to open the candy-upgrade popup",
    "the popup's close button to end the lesson and free the avatar",
};

TALMERIX::Azurel::LevelUp* ShownLevelUp() {
    auto* popup = platform::Object::FindObjectOfType<TALMERIX::Azurel::LevelUp>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}
TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI* ShownUpgradePopup() {
    auto* popup = platform::Object::FindObjectOfType<TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}
// The button of `object`'s child `name`.
platform::Button* ButtonOf(const platform::GameObject& object, std::string_view name) {
    for (platform::Button* button : object.GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject().name() == name) {
            return button;
        }
    }
    return nullptr;
}

// The window hung on the upgrade entry is as large as its pooled template, so that a tap just beside it, one
// window's width towards the middle of the screen, does not land on it.
bool WindowKeepsItsOwnSize(const platform::GameObject& window) {
    const auto* made = platform::Resources::Load<platform::RectTransform>("Pools/UI/TutorialWindow");
    const auto* shown = window.GetComponent<platform::RectTransform>();
    if (made == nullptr || shown == nullptr) {
        std::fprintf(stderr, "the tutorial window or its template has no rectangle\n");
        return false;
    }
    if (shown->sizeDelta() != made->sizeDelta()) {
        std::fprintf(stderr, "the tutorial window is %.0f x %.0f on the entry, made %.0f x %.0f\n",
                     shown->sizeDelta().x, shown->sizeDelta().y, made->sizeDelta().x, made->sizeDelta().y);
        return false;
    }
    const platform::Vector2 middle = testing_support::ScreenPoint(*shown);
    const float towardsMiddle = middle.x < 540.0f ? 1.0f : -1.0f;
    const platform::Vector2 beside{middle.x + towardsMiddle * shown->rect().width, middle.y};
    if (testing_support::PressedAt(beside) == &window) {
        std::fprintf(stderr, "a tap at (%.0f, %.0f), beside the tutorial window, lands on it\n", beside.x,
                     beside.y);
        return false;
    }
    return true;
}

// The first level-up of the first stage: once its popup is closed the upgrade entry shows with the tutorial
// window, as large as it was made; its button opens the candy-upgrade popup, and closing that ends the
// lesson.
int UpgradeLesson(platform::Engine& engine) {
    // After the tutorial the armed pad is still shown with a camera visit, which holds the avatar a moment.
    if (!testing_support::BootIntoStage1(engine) || !engine.RunUntil(60 * 3, [] { return !Steerable(); }) ||
        !engine.RunUntil(60 * 10, Steerable)) {
        return kUpgradeBoot;
    }
    if (!PayPad(engine, kRidePad) || !engine.RunUntil(60 * 8, [] { return ShownLevelUp() != nullptr; })) {
        return kLevelUp;
    }
    if (!testing_support::TapOrSayWhy(engine, ShownLevelUp()->continueButton.Get())) {
        return kLevelUp;
    }
    ProductionManager& director = ProductionManager::Instance();
    if (!engine.RunUntil(60 * 10,
                         [&director] {
                             return director._tutorialWindow && director._tutorialWindow->activeInHierarchy();
                         }) ||
        Steerable() || director.tutorialPlay) {
        return kWindow;
    }
    if (!WindowKeepsItsOwnSize(*director._tutorialWindow)) {
        return kWindowSize;
    }
    platform::Button* window = ButtonOf(*director._tutorialWindow, "TutorialWindow");
    if (!testing_support::TapOrSayWhy(engine, window)) {
        return kWindow;
    }
    if (!engine.RunUntil(60 * 3, [] { return ShownUpgradePopup() != nullptr; })) {
        return kPopup;
    }
    // The player lets the popup finish opening before they close it.
    engine.RunFrames(30);
    platform::Button* close = ButtonOf(ShownUpgradePopup()->gameObject(), "CloseButton");
    if (!testing_support::TapOrSayWhy(engine, close)) {
        return kLessonEnd;
    }
    const bool ended = engine.RunUntil(
        60 * 3, [&director] { return !director._tutorialWindow && director.tutorialPlay && Steerable(); });
    return ended ? 0 : kLessonEnd;
}

class TutorialPlay : public testing_support::GameTest {};

TEST_F(TutorialPlay, AFreshParkTeachesItselfStepByStepAndARestartEntersTheRideStepAgain) {
    const int first = RunGame(FirstSteps);
    ASSERT_EQ(first, 0) << FailedWait(first, kWaits);
    const std::optional<std::string> saved = SavedJson("Tutorial");
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"TutorialCount\":3"), std::string::npos) << *saved;

    const int again = RunGame(Restart);
    ASSERT_EQ(again, 0) << FailedWait(again, kWaits);
    EXPECT_NE(SavedJson("Tutorial").value_or("").find("\"TutorialCount\":3"), std::string::npos);
}

}  // namespace

TEST_F(TutorialPlay, TheFirstLevelUpLeadsToTheUpgradeEntryWhoseWindowOpensThePopupThatEndsTheLesson) {
    PlantJson("User", NearLevel2User());
    PlantJson("Stage1", kOfficeBuilt);
    PlantJson("Stage1_Trigger", kRideArmed);
    PlantJson("Tutorial", kTutorialDone);
    const int code = RunGame(UpgradeLesson);
    ASSERT_EQ(code, 0) << FailedWait(code, kUpgradeWaits);
}

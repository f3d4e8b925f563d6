/*
 * Runs the shop and upgrade lessons on the director. Each shop lesson raises isTutorial and hides
 * the open pads, then alternates between showing a text or arrow and waiting for the player's
 * progress, and closes through EndLesson, which undoes both. Its last wait is for a flag in the
 * tutorial data that the lesson itself does not set. ShowEntries and UpgradeWindow belong
 * together: the first leaves the upgrade entry alone and answers true when the lesson is due, the
 * second reveals that entry and hangs the window on it.
 */
#include "game/interface/tutorial/TutorialScenes.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/TrashType.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/RedDot.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/park/TriggerManager.h"
#include "game/park/facades/TargetAlphaController.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/shops/StaffRoom.h"
#include "platform/core/log/Log.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/nav/NavMeshAgent.h"

namespace TALMERIX::Tutorial {

namespace {

using Building = Component::GameObjects::Buildings::Building;
using Player = Component::Players::Player;
using ::TALMERIX::TrashType;

// The shop lessons' camera visits: travel and hold.
constexpr float kShopMoveSeconds = 1.0f;
constexpr float kShopHoldSeconds = 1.5f;
constexpr float kStorageMoveSeconds = 0.5f;
constexpr float kStorageHoldSeconds = 1.5f;
constexpr const char* kWindowKey = "TutorialWindow";

// None while no facility manager exists, so callers must test the answer.
Building* BuildingOf(FacilityKeys key) {
    auto* facilities = ::FacilityManager::Existing();
    return facilities ? facilities->GetBuilding(key) : nullptr;
}

platform::Transform* TransformOf(const platform::Component* part) {
    return part ? &part->transform() : nullptr;
}

// The avatar carries at least `count` items of the kind `kind`.
bool Carries(TrashType kind, int count) {
    // Without an avatar the answer is false, so a wait that polls this simply goes on. The kind is
    // tested as well as the count, so a stack of other items does not pass.
    const Player* avatar = Player::Existing();
    return avatar && avatar->GetObjectCount() >= count && avatar->GetTransportableObjectType() == kind;
}

void ShowOpenPads(bool shown) {
    if (auto* triggers = Azurel::TriggerManager::Existing()) {
        triggers->TriggerOn(shown);
    }
}

// The director knows the HUD's guide label and screen-edge arrow.
bool HudPartsKnown(const ProductionManager& director) {
    // TutorialGuide::Show drops a text when it has no label and keeps nothing to replay, so the
    // lessons wait for this before their first text.
    return director.guide._tutorialText && director.arrows.Arrow2DObj;
}

// The common end of both shop lessons, also used when the snack shop has no counter, so that a
// lesson that cannot run still leaves isTutorial false and the pads shown.
void EndLesson(ProductionManager& director) {
    director.TutorialArrow(nullptr);
    director.TutorialGuideText(std::nullopt);
    DB::DataManager::SaveTutorial();
    director.isTutorial = false;
    // Also a pad that a counted step still keeps back shows again here.
    ShowOpenPads(true);
}

// The staff room's goods storage as the camera shows it: its fading part, else its storage volume.
platform::Transform* StorageView() {
    const StaffRoom* room = StaffRoom::Existing();
    // The answer is none without a staff room, and also when the room has neither part.
    if (room == nullptr) {
        return nullptr;
    }
    if (room->goodsStorageAlphaController) {
        return &room->goodsStorageAlphaController->transform();
    }
    return TransformOf(room->goodsStorageTrigger.Get());
}

// Brings an idle visitor to the snack shop as if it came from the first ride, so the lesson has an order.
void StageFirstCustomer(ProductionManager& director, Building& shop) {
    // A failure here is logged but does not stop the lesson: SnackShop waits only for orderCount
    // to rise, whoever places the order.
    auto* spawner = director._visitorSpawner.Get();
    platform::GameObject* object = spawner ? spawner->NoActionVisitorSpawn() : nullptr;
    auto* visitor = object ? object->GetComponent<VisitorUnit>() : nullptr;
    if (visitor == nullptr) {
        platform::Log::Error(
            "[ProductionManager] no idle visitor for the snack-shop lesson; it waits for a "
            "visitor of the park to order");
        return;
    }
    // The offset goes to both x and z: a shop at (10, 0, 5) puts the visitor at (7, 0, 2).
    object->transform().set_position(
        shop.transform().position() +
        platform::Vector3{TutorialScenes::kCustomerOffset, 0.0f, TutorialScenes::kCustomerOffset});
    visitor->prevVisit = FacilityKeys::KidsRide01;
    visitor->building = &shop;
    visitor->visit = FacilityKeys::SnackShop;
    // Enabled only after the move above, so that the agent starts from the new place.
    if (visitor->navMeshAgent) {
        visitor->navMeshAgent->set_enabled(true);
    }
    shop.VisitorAccommodate(*visitor);
}

}  // namespace

platform::Routine TutorialScenes::GoodsShopCameraMoving() {
    CameraManager& camera = CameraManager::Instance();
    camera.MoveCamToTargetAddOffset(TransformOf(BuildingOf(FacilityKeys::GoodsShop_01)), kShopMoveSeconds,
                                    kShopHoldSeconds);
    co_await platform::WaitSeconds{kShopHoldSeconds};
    camera.MoveCamToTargetAddOffset(StorageView(), kStorageMoveSeconds, kStorageHoldSeconds);
}

// The first half sends the player to the staff room's boxes, the second to the storage place of
// the shop `key`. The shop is looked up only between the halves, and a missing one leaves the
// lesson running without its arrow.
platform::Task<void> TutorialScenes::GoodsShop(ProductionManager& director, FacilityKeys key) {
    using platform::Tasks;
    // Taken once and given to each wait below: the waiting lambdas hold the director by reference,
    // so they must not be polled after it is gone.
    const platform::CancellationToken token = director.Token();
    // Set before the first wait, so the pads are already hidden while the lesson waits for
    // visitors to start spawning.
    director.isTutorial = true;
    ShowOpenPads(false);
    co_await Tasks::WaitUntil(
        [&director] { return director._visitorSpawner && director._visitorSpawner->isSpawn; }, token);
    co_await Tasks::WaitUntil([&director] { return HudPartsKnown(director); }, token);
    const StaffRoom* room = StaffRoom::Existing();
    // A missing staff room passes null, the same value with which EndLesson clears the arrow.
    director.TutorialArrow(room ? room->goodsBoxPos.Get() : nullptr);
    co_await Tasks::WaitUntil([] { return CameraManager::IsCameraReady(); }, token);
    director.TutorialGuideText(LanguageManager::GetLanguageData(kGoodsPickText));
    // Two boxes keep the lesson waiting; three or more move it on.
    co_await Tasks::WaitUntil([] { return Carries(TrashType::GoodsBox, kGoodsBoxes); }, token);
    director.TutorialGuideText(LanguageManager::GetLanguageData(kGoodsStoreText));
    Building* building = BuildingOf(key);
    auto* shop = building ? building->gameObject().GetComponent<::GoodsShop>() : nullptr;
    director.TutorialArrow(shop ? shop->stroageStackTf.Get() : nullptr);
    // The avatar is halted for the camera's trip and freed once the camera is ready again. An
    // early exit added between the two calls would have to free it too.
    Player::PlayerMove(false);
    CameraManager::Instance().MoveCamToTargetAddOffset(TransformOf(building), kStorageMoveSeconds,
                                                       kStorageHoldSeconds);
    co_await Tasks::WaitUntil([] { return CameraManager::IsCameraReady(); }, token);
    Player::PlayerMove(true);
    co_await Tasks::WaitUntil([] { return DB::DataManager::tutorialData.GoodsShopTutorial; }, token);
    EndLesson(director);
}

// Follows one order through the shop: a customer orders, the player fetches the food, then brings
// it to the first table. The arrow moves from the serving place to the cooking place to the table
// as each wait is met.
platform::Task<void> TutorialScenes::SnackShop(ProductionManager& director) {
    using platform::Tasks;
    const platform::CancellationToken token = director.Token();
    co_await Tasks::WaitUntil(
        [&director] { return director._visitorSpawner && director._visitorSpawner->isSpawn; }, token);
    // Unlike in GoodsShop, the flag and the pads change only after visitor spawning has begun.
    director.isTutorial = true;
    ShowOpenPads(false);
    co_await Tasks::WaitUntil([&director] { return HudPartsKnown(director); }, token);
    Building* building = BuildingOf(FacilityKeys::SnackShop);
    auto* counter = building ? building->gameObject().GetComponent<::TALMERIX::SnackShop>() : nullptr;
    // The order wait, the cooking place and the tables all need the counter, so without it the
    // lesson closes here.
    if (counter == nullptr) {
        platform::Log::Error("[ProductionManager] the stage has no snack shop; its lesson ends at once");
        EndLesson(director);
        co_return;
    }
    director.TutorialArrow(building->serveTrigger ? &building->serveTrigger->transform() : nullptr);
    StageFirstCustomer(director, *building);
    co_await Tasks::WaitUntil([counter] { return counter->orderCount > 0; }, token);
    director.TutorialGuideText(LanguageManager::GetLanguageData(kSnackPickText));
    director.TutorialArrow(counter->createTrf());
    // Has to come before the FoodA wait, since the avatar can only fetch food once the shop is
    // cooking.
    counter->StartSnackShop(*building);
    Player::PlayerMove(true);
    co_await Tasks::WaitUntil([] { return Carries(TrashType::FoodA, 1); }, token);
    director.TutorialGuideText(LanguageManager::GetLanguageData(kSnackServeText));
    // The emptiness test comes first because front() on an empty vector is undefined; a first slot
    // without a table also gives no arrow.
    const bool hasTable = !counter->tableList.empty() && counter->tableList.front();
    director.TutorialArrow(hasTable ? &counter->tableList.front()->transform() : nullptr);
    co_await Tasks::WaitUntil([] { return DB::DataManager::tutorialData.SnackShopTutorial; }, token);
    EndLesson(director);
}

bool TutorialScenes::ShowEntries(ProductionManager& director) {
    auto* hud = Component::UI::UIIndicator::Existing();
    // Without a HUD nothing is switched on, so false does not prove that the upgrade entry is
    // visible.
    if (hud == nullptr) {
        return false;
    }
    for (platform::Transform* entry : {hud->uiSkinShop.Get(), hud->uiIAPShop.Get()}) {
        if (entry) {
            entry->gameObject().SetActive(true);
        }
    }
    // Stage 1 at level 2 gives true; stage 1 at level 3, or another stage at level 2, gives false
    // and shows the entry at once.
    const bool lesson =
        director.stage == Enums::Stage::Stage1 && DB::DataManager::user.StageLevel() == kUpgradeLessonLevel;
    if (!lesson && hud->upgradePopUp) {
        hud->upgradePopUp->SetActive(true);
    }
    return lesson;
}

platform::Routine TutorialScenes::UpgradeWindow(ProductionManager& director) {
    co_await platform::WaitUntil{[] { return CameraManager::IsCameraReady(); }};
    co_await platform::WaitSeconds{kUpgradeWindowDelay};
    auto* hud = Component::UI::UIIndicator::Existing();
    platform::GameObject* entry = hud ? hud->upgradePopUp.Get() : nullptr;
    if (entry) {
        entry->SetActive(true);
    }
    // Done before the window is checked, so sideRV is initialized even when the lesson is then
    // skipped.
    if (hud && hud->sideRV) {
        hud->sideRV->Initialize();
    }
    platform::GameObject* window = ObjectPool::Instance().GetObjectFromPool(kWindowKey);
    if (window == nullptr || entry == nullptr) {
        // Without its window nothing could end the lesson: the tutorial plays on and the avatar is free.
        platform::Log::Error(std::string("[ProductionManager] the upgrade lesson has no \"") + kWindowKey +
                             "\" or no upgrade entry; it is skipped");
        director.tutorialPlay = true;
        Player::PlayerMove(true);
        co_return;
    }
    // Hung by its own size and scale: the entry is still growing in from nothing, so keeping the window's
    // size in the world would shrink it to nothing inside the entry.
    window->transform().SetParent(&entry->transform(), false);
    // The pooled window keeps its old local position through SetParent, so it is moved to the
    // entry's origin here.
    window->transform().set_localPosition(platform::Vector3::zero());
    window->SetActive(true);
    // Stored on the director because this routine ends below and its own pointer to the window
    // ends with it.
    director._tutorialWindow = window;
    if (auto* dot = entry->GetComponentInChildren<RedDot>()) {
        dot->Activate();
    }
}

}  // namespace TALMERIX::Tutorial

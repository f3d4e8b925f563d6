#include "game/interface/ProductionManager.h"

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/MainCamera.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/cheat/Cheat.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/shops/SnackShop.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX {

using DB::DataManager;

namespace {

bool IsBuilt(FacilityKeys key) {
    const auto& buildings = DataManager::stageData().buildingDatas;
    const auto found = buildings.find(key);
    return found != buildings.end() && !found->second.Islocked();
}

}  // namespace

void ProductionManager::Awake() {
    Singleton::Awake();
    tutorialOrder = DataManager::tutorialData.TutorialCount;
    // Until the tutorial has taught the repair, the next ride to reach its cycle breaks for the lesson.
    if (tutorialOrder <= static_cast<int>(TutorialOrder::Maintenance_Attraction01)) {
        Maintenance::MaintenanceManager::ForcedFlag = true;
    }
}

void ProductionManager::OrderCheck() {
    if (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Attraction01)) {
        tutorialOrder = static_cast<int>(TutorialOrder::Visit_Themepark01);
    }
    if (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark01)) {
        if (!IsBuilt(FacilityKeys::KidsRide01)) {
            tutorialOrder = static_cast<int>(TutorialOrder::Build_Attraction01);
        }
        SaveTutorial();
    }
}

void ProductionManager::Tutorial_Building(FacilityKeys buildingtype) {
    if (DataManager::user.SelectedStage != Enums::Stage::Stage1 ||
        tutorialOrder == static_cast<int>(TutorialOrder::TutorialEnd)) {
        return;
    }
    const bool firstRide = buildingtype == FacilityKeys::KidsRide01 &&
                           tutorialOrder == static_cast<int>(TutorialOrder::Visit_Attraction01);
    const bool ticket = buildingtype == FacilityKeys::TicketOffice &&
                        (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark02) ||
                         tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark01));
    if (firstRide || ticket) {
        _currentNum += 1;
    }
}

void ProductionManager::TutorialDataCheck(TutorialOrder order) {
    if (static_cast<int>(order) == tutorialOrder) {
        _currentNum += 1;
    }
}

void ProductionManager::SaveTutorial() {
    DataManager::tutorialData.TutorialCount = tutorialOrder;
    DataManager::SaveTutorial();
}

void ProductionManager::TutorialSkipBtn() {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    if (tutorialOrder < static_cast<int>(TutorialOrder::TutorialEnd)) {
        tutorialOrder = static_cast<int>(TutorialOrder::TutorialEnd);
        SaveTutorial();
        if (SaveAction) {
            SaveAction();
        }
        if (hud && hud->_tutoraltext) {
            hud->_tutoraltext->gameObject().SetActive(false);
        }
        TutorialArrow(nullptr);
    }
    if (hud && hud->cheat && hud->cheat->TutorialSkipBtn) {
        hud->cheat->TutorialSkipBtn->gameObject().SetActive(false);
    }
    if (hud && hud->_mapBtn) {
        hud->_mapBtn->gameObject().SetActive(true);
    }
    DataManager::tutorialData.GoodsShopTutorial = true;
    DataManager::tutorialData.SnackShopTutorial = true;
    DataManager::SaveTutorial();
}

void ProductionManager::Production_EventStart(const std::function<void()>& nextTriggerOn,
                                              platform::Transform* nextTriggerTransform, bool OnlyArrow) {
    if (nextTriggerOn) {
        SaveAction = nextTriggerOn;
    }
    if (nextTriggerTransform) {
        SaveTransform = nextTriggerTransform;
    }
    if (tutorialOrder >= static_cast<int>(TutorialOrder::TutorialEnd)) {
        const platform::Ref<platform::Transform> target(nextTriggerTransform);
        StartTask(
            [this, nextTriggerOn, target, OnlyArrow] {
                return Production(nextTriggerOn, target, OnlyArrow, kStagingHoldSeconds, kStagingMoveSeconds,
                                  kStagingDelayMs);
            },
            platform::TaskLifetime::UntilDisabled)
            .Forget();
        return;
    }
    if (nextTriggerOn) {
        nextTriggerOn();
    }
}

bool ProductionManager::FreeToStage() const {
    return !isTutorial && tutorialPlay && staffCamMove;
}

platform::Task<void> ProductionManager::Production(std::function<void()> action,
                                                   platform::Ref<platform::Transform> target, bool onlyArrow,
                                                   float holdSeconds, float moveSeconds, int delayMs) {
    using platform::Tasks;
    using Player = ::TALMERIX::Component::Players::Player;
    const auto run = [&action] {
        if (action) {
            action();
        }
    };
    co_await Tasks::WaitUntil([this] { return !isTutorial; });
    TutorialArrow(nullptr);
    if (!target || cheat) {
        co_await Tasks::WaitUntil([this] { return FreeToStage(); });
        run();
        co_return;
    }
    if (onlyArrow) {
        co_await Tasks::WaitUntil([this] { return FreeToStage(); });
        run();
        TutorialArrow(target.Get());
        co_return;
    }
    Player::PlayerMove(false);
    co_await Tasks::Delay(static_cast<float>(delayMs) / 1000.0f);
    co_await Tasks::WaitUntil([this] { return FreeToStage(); });
    if (target) {
        CameraManager::Instance().MoveCamToTargetAddOffset(target.Get(), moveSeconds, holdSeconds);
    }
    run();
    co_await Tasks::WaitUntil([] { return CameraManager::IsCameraReady(); });
    Player::PlayerMove(true);
}

platform::Task<void> ProductionManager::DancingStart() {
    tutorialPlay = false;
    CameraManager::Instance().DancingCam();
    co_return;
}

void ProductionManager::ArrowDisable(platform::Vector3 targetPos) {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    ::TALMERIX::Component::UI::UI2DArrow* arrow = hud ? hud->_arrow2DObj.Get() : nullptr;
    if (!arrow || !arrow->_targetTransform) {
        return;
    }
    const platform::Vector3 at = arrow->_targetTransform->position();
    if (at.x == targetPos.x && at.z == targetPos.z) {
        arrow->Stop2DArrow();
    }
}

void ProductionManager::TutorialArrow(platform::Transform* transform) {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    ::TALMERIX::Component::UI::UI2DArrow* arrow = hud ? hud->_arrow2DObj.Get() : nullptr;
    if (!arrow) {
        return;
    }
    arrow->Stop2DArrow();
    if (transform) {
        arrow->Start2DArrow_co(*transform, mainCamera.Get());
    }
}

void ProductionManager::UpgradeTutorial() {
    if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        for (platform::Transform* entry : {hud->uiSkinShop.Get(), hud->uiIAPShop.Get()}) {
            if (entry) {
                entry->gameObject().SetActive(true);
            }
        }
        if (hud->upgradePopUp) {
            hud->upgradePopUp->SetActive(true);
        }
    }
    tutorialPlay = true;
    ::TALMERIX::Component::Players::Player::PlayerMove(true);
}

void ProductionManager::CloseUpgradeTutorial() {
    if (!_tutorialWindow) {
        return;
    }
    ObjectPool::Instance().ReturnObjectToPool(_tutorialWindow.Get());
    _tutorialWindow.Reset();
    tutorialPlay = true;
    ::TALMERIX::Component::Players::Player::PlayerMove(true);
}

platform::Task<void> ProductionManager::SnackShop_Tutorial() {
    using TALMERIX::Component::GameObjects::Buildings::Building;
    Building* building = ::FacilityManager::Instance().GetBuilding(FacilityKeys::SnackShop);
    auto* counter = building ? building->gameObject().GetComponent<SnackShop>() : nullptr;
    if (counter != nullptr) {
        counter->StartSnackShop(*building);
    }
    co_return;
}

}  // namespace TALMERIX

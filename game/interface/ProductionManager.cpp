/*
 * Directs the tutorial as a chain of numbered steps read from a table, with the current number
 * kept in the save. Production_EventStart moves to the next step, EnterStep turns its row into a
 * staging, and Production plays that staging as a task. When the row asks for a count, Production
 * waits for currentNum to reach it and calls Production_EventStart again; Tutorial_Building and
 * TutorialDataCheck feed that counter. Once the tutorial is over, the same path just stages the
 * action and target it is given.
 */
#include "game/interface/ProductionManager.h"

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/cheat/Cheat.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/interface/tutorial/TutorialScenes.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "platform/core/loop/Application.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

using DB::DataManager;
using Tutorial::TutorialStaging;

namespace {

using Player = ::TALMERIX::Component::Players::Player;

constexpr int Order(TutorialOrder order) {
    return static_cast<int>(order);
}

// A facility with no entry in the stage data counts as not built, the same as a locked one.
bool IsBuilt(FacilityKeys key) {
    const auto& buildings = DataManager::stageData().buildingDatas;
    const auto found = buildings.find(key);
    return found != buildings.end() && !found->second.Islocked();
}

// Returns null when the table has no row for the number, and otherwise a pointer to the table's
// own entry.
const DB::TutorialInfoData* Row(int order) {
    const auto found = GameInfo::TutorialData.find(static_cast<TutorialOrder>(order));
    return found == GameInfo::TutorialData.end() ? nullptr : &found->second;
}

::TALMERIX::Component::GameObjects::Buildings::Building* BuildingOf(FacilityKeys key) {
    auto* facilities = ::FacilityManager::Existing();
    return facilities ? facilities->GetBuilding(key) : nullptr;
}

// The serve point of the facility a row names; none when it names no facility or the facility is missing.
platform::Transform* ServiceTarget(const std::string& serviceTrigger) {
    const std::optional<FacilityKeys> key = platform::Enum<FacilityKeys>::Parse(serviceTrigger);
    auto* building = key ? BuildingOf(*key) : nullptr;
    return building && building->serveTrigger ? &building->serveTrigger->transform() : nullptr;
}

}  // namespace

// Resumes from the saved step number. The cancellation source is made before the task is started,
// because that task asks for Token, which hands out an already cancelled one when there is no
// source.
void ProductionManager::Awake() {
    Singleton::Awake();
    cancellationTokenSource.emplace();
    tutorialOrder = DataManager::tutorialData.TutorialCount;
    // Until the tutorial has taught the repair, the next ride to reach its cycle breaks for the lesson.
    if (tutorialOrder <= Order(TutorialOrder::Maintenance_Attraction01)) {
        Maintenance::MaintenanceManager::ForcedFlag = true;
    }
    stage = DataManager::user.SelectedStage;
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    if (hud && hud->_arrow2DObj && hud->_arrow2DObj->arrow) {
        Arrow2DImage = hud->_arrow2DObj->arrow->GetComponent<platform::Image>();
    }
    // The HUD's label and arrow are taken a frame later. TakeHudParts also runs before each change
    // of text or arrow, so a HUD that appears later still is picked up.
    StartTask([this] { return TakeHudPartsNextFrame(); }, platform::TaskLifetime::UntilDisabled).Forget();
}

// A source already made by Awake is kept. After OnDisable has dropped it a new one is made, so
// tasks of the new run get a live token.
void ProductionManager::OnEnable() {
    if (!cancellationTokenSource) {
        cancellationTokenSource.emplace();
    }
    // The language event lives for the process; the director listens only while it is enabled, so a
    // language change after the stage has ended never reaches its label.
    if (!languageListener_) {
        const platform::Ref<ProductionManager> self = this;
        languageListener_ = LanguageManager::OnChangedLanguage.AddListener([self] {
            if (self) {
                self->UpdateTutorialKey();
            }
        });
    }
}

// Cancelling comes before the reset so that tasks still waiting on the old token end. Clearing the
// listener handle lets the next OnEnable subscribe again, and just once.
void ProductionManager::OnDisable() {
    guide.Kill();
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    if (languageListener_) {
        LanguageManager::OnChangedLanguage.RemoveListener(*languageListener_);
        languageListener_.reset();
    }
}

// Saves for either value of the flag, so on pausing as well as on resuming.
void ProductionManager::OnApplicationPause(bool /*pause*/) {
    if (platform::Application::isEditor() || !isBuildingChoise) {
        return;
    }
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
    if (auto* triggers = Azurel::TriggerManager::Existing()) {
        triggers->SaveTriggerData();
    }
}

// With no source, a local one is made and cancelled, so a wait begun while the director is
// disabled gets a token that has already ended.
platform::CancellationToken ProductionManager::Token() const {
    if (cancellationTokenSource) {
        return cancellationTokenSource->Token();
    }
    platform::CancellationTokenSource ended;
    ended.Cancel();
    return ended.Token();
}

// The language value is the index into the row's texts, so both must keep the same order.
std::optional<std::string> ProductionManager::StepText(int order) const {
    const DB::TutorialInfoData* row = Row(order);
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->tutorialGuideText[static_cast<std::size_t>(LanguageManager::Lang)];
}

// A part is taken only while it is still missing, so repeated calls change nothing once both are
// held. A newly taken label is hidden until a step shows its text.
void ProductionManager::TakeHudParts() {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    if (hud == nullptr) {
        return;
    }
    if (!guide._tutorialText && hud->_tutoraltext) {
        guide._tutorialText = hud->_tutoraltext;
        guide.Hide();
    }
    if (!arrows.Arrow2DObj) {
        arrows.Arrow2DObj = hud->_arrow2DObj;
    }
}

platform::Task<void> ProductionManager::TakeHudPartsNextFrame() {
    co_await platform::Tasks::NextFrame(Token());
    TakeHudParts();
}

// Settles where a saved tutorial resumes. Build_TicketOffice is staged again with neither action
// nor target. Visit_Attraction01 becomes Visit_Themepark01, and that in turn becomes
// Build_Attraction01 while KidsRide01 is not built. The last check must see the result of the one
// before it, so their order matters.
void ProductionManager::OrderCheck() {
    if (tutorialOrder == Order(TutorialOrder::Build_TicketOffice)) {
        if (const DB::TutorialInfoData* row = Row(tutorialOrder)) {
            TutorialStaging first;
            first.onlyArrow = row->isOnlyArrow;
            first.text = StepText(tutorialOrder);
            first.count = row->request;
            Stage(std::move(first));
        }
    }
    if (tutorialOrder == Order(TutorialOrder::Visit_Attraction01)) {
        tutorialOrder = Order(TutorialOrder::Visit_Themepark01);
    }
    if (tutorialOrder == Order(TutorialOrder::Visit_Themepark01)) {
        if (!IsBuilt(FacilityKeys::KidsRide01)) {
            tutorialOrder = Order(TutorialOrder::Build_Attraction01);
        }
        SaveTutorial();
    }
}

// Empty arguments leave SaveAction and SaveTransform as they were. Production can therefore call
// this with nothing once a count is met, and EnterStep still finds the action and target from an
// earlier call.
void ProductionManager::Production_EventStart(const std::function<void()>& nextTriggerOn,
                                              platform::Transform* nextTriggerTransform, bool OnlyArrow) {
    if (nextTriggerOn) {
        SaveAction = nextTriggerOn;
    }
    if (nextTriggerTransform) {
        SaveTransform = nextTriggerTransform;
    }
    // From here on the step number stays put. The staging takes the arguments themselves and not
    // the kept values, so an empty action stays empty.
    if (tutorialOrder >= Order(TutorialOrder::TutorialEnd)) {
        TutorialStaging pad;
        pad.action = nextTriggerOn;
        pad.target = nextTriggerTransform;
        pad.onlyArrow = OnlyArrow;
        pad.holdSeconds = kStagingHoldSeconds;
        pad.moveSeconds = kStagingMoveSeconds;
        pad.delayMs = kStagingDelayMs;
        Stage(std::move(pad));
        return;
    }
    // The new number is saved before its row is looked up; a number without a row is kept, but
    // nothing is staged for it.
    tutorialOrder += 1;
    SaveTutorial();
    if (Row(tutorialOrder) == nullptr) {
        return;
    }
    Stage(EnterStep(tutorialOrder));
}

// Needs an existing row for the order, which Production_EventStart checks first. Besides building
// the staging it changes state: it sets or clears fastCamMove, and at one step it moves
// tutorialOrder on.
TutorialStaging ProductionManager::EnterStep(int order) {
    const DB::TutorialInfoData& row = *Row(order);
    TutorialStaging step;
    step.holdSeconds = kStepHoldSeconds;
    step.moveSeconds = kStepMoveSeconds;
    step.delayMs = kStepDelayMs;
    platform::Transform* service = ServiceTarget(row.serviceTrigger);
    // A facility named by the row wins; otherwise the target is the last transform given to
    // Production_EventStart.
    step.target = service ? platform::Ref<platform::Transform>(service) : SaveTransform;
    // A request of -1 means there is no count to wait for. With a row asking for 2 followed by one
    // asking for -1, the first leaves its action unset and raises fastCamMove; the second runs the
    // kept action, uses kStepFastDelayMs once and lowers the flag.
    if (row.request == -1) {
        // The pad this step is about was kept back while the previous step counted; it shows now.
        step.action = SaveAction;
        if (fastCamMove) {
            step.delayMs = kStepFastDelayMs;
            fastCamMove = false;
        }
    } else {
        fastCamMove = true;
    }
    auto* firstRide = BuildingOf(FacilityKeys::KidsRide01);
    switch (static_cast<TutorialOrder>(order)) {
        case TutorialOrder::Visit_Attraction01:
            step.target = firstRide ? &firstRide->transform() : nullptr;
            step.holdSeconds = kRideVisitHoldSeconds;
            step.moveSeconds = kRideVisitMoveSeconds;
            break;
        case TutorialOrder::Maintenance_Attraction01:
            if (firstRide && firstRide->_moneySpawner) {
                firstRide->_moneySpawner->Income();
            }
            // Without a target Production takes its plain branch, with no camera move and no
            // arrow.
            step.target.Reset();
            break;
        case TutorialOrder::TutorialEnd_Trigger:
            // The parameter is a copy, so the text and count below still come from this step's row
            // although the saved number has moved on.
            tutorialOrder += 1;
            SaveTutorial();
            break;
        default:
            break;
    }
    step.onlyArrow = row.isOnlyArrow;
    step.text = StepText(order);
    step.count = row.request;
    return step;
}

// Production takes the staging by value, so the coroutine holds its own copy while it waits and
// the caller's object may go.
void ProductionManager::Stage(TutorialStaging staging) {
    StartTask([this, staging = std::move(staging)] { return Production(staging); },
              platform::TaskLifetime::UntilDisabled)
        .Forget();
}

platform::Task<void> ProductionManager::Production(TutorialStaging staging) {
    using platform::Tasks;
    const platform::CancellationToken token = Token();
    co_await Tasks::WaitUntil([this] { return !isTutorial; }, token);
    TutorialGuideText(std::nullopt);
    TutorialArrow(nullptr);
    // With the cheat flag set, even a staging that has a target skips the camera and the arrow.
    if (staging.target && !cheat) {
        co_await ShowAtTarget(staging);
    } else {
        co_await Tasks::WaitUntil([this] { return FreeToStage(); }, token);
        if (staging.action) {
            staging.action();
        }
        TutorialGuideText(staging.text);
    }
    // A step without a count ends here, and the tutorial moves on at a later call to
    // Production_EventStart.
    if (staging.count == -1 || tutorialOrder >= Order(TutorialOrder::TutorialEnd)) {
        co_return;
    }
    const int count = staging.count;
    co_await Tasks::WaitUntil([this, count] { return !isTutorial && currentNum >= count; }, token);
    // Cleared before the next step so that no count carries over: with 2 asked for and 3 reached,
    // the surplus is dropped too.
    currentNum = 0;
    SaveTutorial();
    Production_EventStart({}, nullptr, false);
}

// Production awaits this task, so the staging it refers to stays alive throughout. An arrow-only
// staging shows arrow and text together; otherwise the player is held still, the camera is sent to
// the target and the text is left to the camera's callback.
platform::Task<void> ProductionManager::ShowAtTarget(const TutorialStaging& staging) {
    using platform::Tasks;
    const platform::CancellationToken token = Token();
    if (staging.onlyArrow) {
        co_await Tasks::WaitUntil([this] { return FreeToStage(); }, token);
        if (staging.action) {
            staging.action();
        }
        TutorialArrow(staging.target.Get());
        TutorialGuideText(staging.text);
        co_return;
    }
    Player::PlayerMove(false);
    co_await Tasks::Delay(static_cast<float>(staging.delayMs) / 1000.0f, platform::DelayType::DeltaTime,
                          token);
    co_await Tasks::WaitUntil([this] { return FreeToStage(); }, token);
    // The callback holds a Ref and its own copy of the text, so it does not depend on the director
    // or the staging still being there.
    const platform::Ref<ProductionManager> self = this;
    CameraManager::Instance().MoveCamToTargetAddOffset(staging.target.Get(), staging.moveSeconds,
                                                       staging.holdSeconds, [self, text = staging.text] {
                                                           if (self) {
                                                               self->TutorialGuideText(text);
                                                           }
                                                       });
    // Runs right after the camera move is requested, without waiting for the camera to be ready;
    // the player's movement does wait for that.
    if (staging.action) {
        staging.action();
    }
    co_await Tasks::WaitUntil([] { return CameraManager::IsCameraReady(); }, token);
    Player::PlayerMove(true);
}

// Counts a visit only on Stage1 and only when facility and step belong together: KidsRide01 at
// Visit_Attraction01, TicketOffice at either Visit_Themepark step.
void ProductionManager::Tutorial_Building(FacilityKeys buildingtype) {
    if (stage != Enums::Stage::Stage1 || tutorialOrder == Order(TutorialOrder::TutorialEnd)) {
        return;
    }
    const bool firstRide =
        buildingtype == FacilityKeys::KidsRide01 && tutorialOrder == Order(TutorialOrder::Visit_Attraction01);
    const bool ticket = buildingtype == FacilityKeys::TicketOffice &&
                        (tutorialOrder == Order(TutorialOrder::Visit_Themepark01) ||
                         tutorialOrder == Order(TutorialOrder::Visit_Themepark02));
    if (firstRide || ticket) {
        currentNum += 1;
    }
}

// An event for a step other than the current one is ignored, so it cannot count ahead.
void ProductionManager::TutorialDataCheck(TutorialOrder order) {
    if (Order(order) == tutorialOrder) {
        currentNum += 1;
    }
}

void ProductionManager::SaveTutorial() {
    DataManager::tutorialData.TutorialCount = tutorialOrder;
    DataManager::SaveTutorial();
}

// Gate for showing a step. DancingStart holds stagings back by lowering tutorialPlay, and
// CloseUpgradeTutorial raises it again.
bool ProductionManager::FreeToStage() const {
    return !isTutorial && tutorialPlay && staffCamMove;
}

void ProductionManager::TutorialGuideText(const std::optional<std::string>& text) {
    TakeHudParts();
    guide.Show(text);
}

void ProductionManager::TutorialArrow(platform::Transform* transform) {
    TakeHudParts();
    arrows.Point(transform, mainCamera.Get());
}

void ProductionManager::ArrowDisable(platform::Vector3 position) {
    arrows.DisableAt(position);
}

// A step up to TutorialEnd_Trigger jumps to the end, and the kept action runs so that what it
// would have opened is not lost. The HUD changes and the two shop flags apply at whatever step
// this is called.
void ProductionManager::TutorialSkipBtn() {
    if (tutorialOrder <= Order(TutorialOrder::TutorialEnd_Trigger)) {
        tutorialOrder = Order(TutorialOrder::TutorialEnd);
        SaveTutorial();
        if (SaveAction) {
            SaveAction();
        }
        TutorialGuideText(std::nullopt);
        TutorialArrow(nullptr);
    }
    if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        if (hud->cheat && hud->cheat->TutorialSkipBtn) {
            hud->cheat->TutorialSkipBtn->gameObject().SetActive(false);
        }
        if (hud->_mapBtn) {
            hud->_mapBtn->gameObject().SetActive(true);
        }
    }
    DataManager::tutorialData.GoodsShopTutorial = true;
    DataManager::tutorialData.SnackShopTutorial = true;
    DataManager::SaveTutorial();
}

// Redraws the current step's text in the new language; past the end, or for a number with no row,
// the label stays as it is.
void ProductionManager::UpdateTutorialKey() {
    if (tutorialOrder >= Order(TutorialOrder::TutorialEnd)) {
        return;
    }
    if (const std::optional<std::string> text = StepText(tutorialOrder)) {
        TutorialGuideText(text);
    }
}

// Lowering tutorialPlay keeps FreeToStage false while the dance camera has the view. With the
// cheat flag set it is raised again at once and the camera is not called.
platform::Task<void> ProductionManager::DancingStart() {
    tutorialPlay = false;
    if (cheat) {
        tutorialPlay = true;
        co_return;
    }
    CameraManager::Instance().DancingCam();
}

void ProductionManager::GoodsShopCameraMovingStart() {
    StartCoroutine(Tutorial::TutorialScenes::GoodsShopCameraMoving());
}

// Started as a task of this component, so the scene ends when the director is disabled, even if
// the caller still holds the returned task.
platform::Task<void> ProductionManager::GoodsShop_Tutorial(FacilityKeys key) {
    return StartTask([this, key] { return Tutorial::TutorialScenes::GoodsShop(*this, key); },
                     platform::TaskLifetime::UntilDisabled);
}

platform::Task<void> ProductionManager::SnackShop_Tutorial() {
    return StartTask([this] { return Tutorial::TutorialScenes::SnackShop(*this); },
                     platform::TaskLifetime::UntilDisabled);
}

// The window's coroutine starts only when ShowEntries reports true.
void ProductionManager::UpgradeTutorial() {
    if (Tutorial::TutorialScenes::ShowEntries(*this)) {
        StartCoroutine(Tutorial::TutorialScenes::UpgradeWindow(*this));
    }
}

// A second call finds no window and so leaves tutorialPlay and the player's movement alone.
// Clearing the reference also keeps the same object from being returned to the pool twice.
void ProductionManager::CloseUpgradeTutorial() {
    if (!_tutorialWindow) {
        return;
    }
    ObjectPool::Instance().ReturnObjectToPool(_tutorialWindow.Get());
    _tutorialWindow.Reset();
    tutorialPlay = true;
    Player::PlayerMove(true);
}

}  // namespace TALMERIX

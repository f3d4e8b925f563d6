/*
 * Carries a facility through its life: loading, unlocking, upgrading and staffing. Models are
 * children of one parent, first by level and then by variant, and the saved record says which pair
 * is shown. Each change updates the record, switches the model, informs the animation controller
 * or the facility, and saves. OnLoad comes first, since it hides the models and picks up the staff
 * controller that later steps use. An upgrade to a level with several variants stops halfway and
 * hands over to a selection screen.
 */
#include "game/park/facilities/BuildingSetController.h"

#include <algorithm>
#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/EffectGenerator.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/BGMPlayer.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/camera/DynamicViewpoint.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/park/chairs/Chair.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/facilities/StaffController.h"
#include "game/park/shops/ShopOpening.h"
#include "game/park/stars/Status.h"
#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/animation/Animator.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Component::GameObjects::Buildings {

namespace {
using Sound::SFX;

// Seconds the camera takes to the upgraded ticket office, and the depth of its effect on the first stage.
constexpr float kTicketOfficeCamSeconds = 1.5f;
constexpr float kStage1EffectDepth = -2.04f;
// Seconds of a grow-in.
constexpr float kGrowSeconds = 0.4f;

void Play(SFX sfx) {
    // Forget lets the sound task run on its own; nothing here waits for it.
    Sound::SoundManager::Instance().PlaySFXOneShot(sfx).Forget();
}
}  // namespace

BuildingSetController::BuildingSetController(platform::Transform& buildingParentTransform,
                                             platform::Transform* buildingViewPointTransform,
                                             Facility& Facility)
    : _facility(&Facility),
      _facilityKey(Facility._FacilityKey),
      _building(Facility._building),
      _buildingViewPoint(buildingViewPointTransform),
      _buildingParentTransform(&buildingParentTransform) {}

// A level is used directly as a child index. Null stands for a missing parent or a level outside
// the children, so callers test the result.
platform::Transform* BuildingSetController::LevelChild(int level) const {
    if (!_buildingParentTransform || level < 0 || level >= _buildingParentTransform->childCount()) {
        return nullptr;
    }
    return _buildingParentTransform->GetChild(level);
}

void BuildingSetController::OnLoad() {
    Deactivate_AllBuildings();
    // Taken before Restore, which passes it on to HireStaff.
    _staff = _building ? _building->_staffController : nullptr;
    if (_staff && _building->serveTrigger) {
        _building->serveTrigger->TriggerSet();
    }
    // A locked facility is left with its levels hidden.
    if (_buildingDatas() && !_buildingDatas()->Islocked()) {
        Restore();
    }
}

void BuildingSetController::Deactivate_AllBuildings() {
    if (!_buildingParentTransform || _buildingParentTransform->childCount() == 0) {
        return;
    }
    for (platform::Transform* level : _buildingParentTransform->children()) {
        level->gameObject().SetActive(false);
        for (platform::Transform* variant : level->children()) {
            variant->gameObject().SetActive(false);
        }
    }
    platform::Transform* first = _buildingParentTransform->GetChild(0);
    if (first->childCount() > 0) {
        // The first variant is switched on inside a hidden level, so it becomes visible only once
        // level 0 itself is activated.
        first->GetChild(0)->gameObject().SetActive(true);
    }
}

// Only switches objects on; whatever was shown before has to be hidden by the caller. With an
// index out of range the level still appears, with the variants already active in it.
void BuildingSetController::Activate_SelectedBuilding(int level, int modelingIndex) {
    platform::Transform* levelChild = LevelChild(level);
    if (!levelChild) {
        return;
    }
    levelChild->gameObject().SetActive(true);
    if (modelingIndex >= 0 && modelingIndex < levelChild->childCount()) {
        levelChild->GetChild(modelingIndex)->gameObject().SetActive(true);
    }
}

void BuildingSetController::Activate_SelectedBuildingWithAnimation(int level, int index) {
    if (_facility) {
        _facility->Activate_SelectedBuildingWithAnimation(level, index, true);
    }
}

void BuildingSetController::Restore() {
    // The record is used without a test because OnLoad calls this only when it exists and is
    // unlocked.
    Activate_SelectedBuilding(_buildingDatas()->Level, _buildingDatas()->ModelingIndex);
    if (_building) {
        ShopOpening::Restore(_facilityKey, *_building);
    }
    if (_building && _building->isBuilt()) {
        CheckMaximumCount(_facilityKey);
    }
    if (_staff) {
        // Without camera staging and with no experience, the worker is put in place at once.
        HireStaff(_staff, 0, false).Forget();
    }
    if (_facility) {
        _facility->ColSizeUp();
    }
    if (_building && _building->_buildingAnimController) {
        _building->_buildingAnimController->SetLevel(_buildingDatas()->Level);
        // Idle is only a request: a facility that is broken or dirty at this point shows that
        // state instead.
        _building->_buildingAnimController->SetAnim(BuildingAnimState::Idle);
    }
    if (BGMPlayer* music = BGMPlayer::Existing()) {
        music->SetBGM();
    }
}

void BuildingSetController::CheckMaximumCount(FacilityKeys key) {
    if (key == FacilityKeys::TicketOffice || key == FacilityKeys::MainPlace || !_building) {
        return;
    }
    // Adds to a running total, so it must happen once per facility: Restore does it for one
    // already built, UnLock for one just opened. A total of 20 and a facility holding 6 give 26.
    FacilityManager::Instance().MaximumUserCount += _building->_maxWaitingVisitor;
}

void BuildingSetController::GrantStars(int level, int index, int getexp) {
    platform::Transform* levelChild = LevelChild(level);
    platform::Transform* model = levelChild && index >= 0 && index < levelChild->childCount()
                                     ? levelChild->GetChild(index)
                                     : _buildingParentTransform.Get();
    if (model) {
        Status::StarPointProduction(*model, getexp);
    }
}

void BuildingSetController::UnLock(int getexp) {
    // Only a locked facility passes, so a repeated call cannot raise the level or count the
    // capacity twice.
    if (!_buildingDatas() || !_buildingDatas()->Islocked()) {
        return;
    }
    // Raised before the model is chosen, so the lookup below finds the opened level.
    _buildingDatas()->Level += 1;
    Activate_SelectedBuilding(_buildingDatas()->Level, _buildingDatas()->ModelingIndex);
    if (_facilityKey == FacilityKeys::TicketOffice) {
        Play(SFX::SE_SplashmoorIsOpened);
        if (BGMPlayer* music = BGMPlayer::Existing()) {
            music->SetBGM();
        }
    } else {
        if (_facilityKey != FacilityKeys::PhotoZone) {
            // HireStaff further down returns early unless this flag is set; the photo zone
            // therefore gets no worker from it.
            _buildingDatas()->HireStaff = true;
        }
        Play(SFX::SE_Build);
        if (_building) {
            ShopOpening::Unlock(_facilityKey, *_building);
        }
    }
    if (_buildingParentTransform) {
        Status::StarPointProduction(*_buildingParentTransform, getexp);
    }
    if (_building && _building->_buildingAnimController) {
        _building->_buildingAnimController->SetAnim(BuildingAnimState::Birth);
        _building->_buildingAnimController->SetLevel(_buildingDatas()->Level);
    }
    // Saving follows the level and staff changes, so both are part of what is stored.
    DB::DataManager::SaveUser_Data(true);
    DB::DataManager::SaveStage_Data();
    if (_staff) {
        HireStaff(_staff, 0, false).Forget();
    } else if (_building && _building->serveTrigger) {
        // HireStaff sets up the pad itself; this branch does it for facilities without a staff
        // controller.
        _building->serveTrigger->TriggerSet();
    }
    const FacilityAttraction* ride =
        _building && _building->_attractionComponent ? _building->_attraction : nullptr;
    if (ride && ride->AttractionKind() == FacilityAttraction::Kind::Type4) {
        if (auto* animator = _building->gameObject().GetComponent<platform::Animator>()) {
            // SetAnim(Birth) leaves "State" alone, so for Type4 it is set here to 0, the value of
            // Birth.
            animator->SetFloat("State", 0.0f);
        }
    }
    CheckMaximumCount(_facilityKey);
    FacilityManager::Instance().BuildingSort();
}

void BuildingSetController::Upgrade(int getexp, std::function<void()> Upgrade) {
    if (!_building || !_buildingDatas()) {
        return;
    }
    // Stops service during the change. The direct path below clears it, while the path through the
    // selector returns with it still set.
    _building->isUpgrade = true;
    // Stored first, because both the direct path and the selector use it.
    onBuildingLvChanged = std::move(Upgrade);
    BringVisitor(false);
    if (platform::Transform* current = LevelChild(_buildingDatas()->Level)) {
        current->gameObject().SetActive(false);
    }
    // Level 2 is the highest: 1 becomes 2, and 2 stays 2.
    const int level = std::clamp(_buildingDatas()->Level + 1, 0, 2);
    if (_facility) {
        _facility->Activate_SelectedBuildingWithAnimation(level, _buildingDatas()->ModelingIndex, true);
    }
    if (_building->_Chair) {
        _building->_Chair->ChairDirtyClear();
    }
    if (_facility) {
        _facility->MaintenanceClear();
    }
    if (_facility && _facility->_dynamicViewpoint) {
        _facility->_dynamicViewpoint->DynamicViewPointChange(level, _buildingDatas()->ModelingIndex,
                                                             _buildingViewPoint);
    }
    const platform::Transform* levelChild = LevelChild(level);
    // With several variants the player has to choose, so the record keeps its old level and no
    // stars are granted yet.
    if (levelChild && levelChild->childCount() > 1) {
        ShowUpgradeSelector(getexp);
        return;
    }
    Play(SFX::SE_Upgrade);
    _building->isUpgrade = false;
    // Written before the callback, the size change and the stars, so all of them work with the new
    // level.
    _buildingDatas()->Level = level;
    if (onBuildingLvChanged) {
        onBuildingLvChanged();
    }
    if (_facility) {
        _facility->ColSizeUp();
    }
    GrantStars(_buildingDatas()->Level, _buildingDatas()->ModelingIndex, getexp);
    if (_facilityKey == FacilityKeys::TicketOffice) {
        CameraManager::Instance().MoveCamToTarget(_buildingViewPoint.Get(), kTicketOfficeCamSeconds, nullptr);
        platform::Vector3 effect = _building->transform().position();
        if (DB::DataManager::user.SelectedStage == Enums::Stage::Stage1) {
            // On the first stage only the depth is replaced; the other coordinates stay those of
            // the building.
            effect.z = kStage1EffectDepth;
        }
        EffectGenerator::SpeedUpEffect(effect);
    }
    DB::DataManager::SaveUser_Data(true);
    DB::DataManager::SaveStage_Data();
}

void BuildingSetController::ShowUpgradeSelector(int getexp) {
    DB::DataManager::SaveStage_Data();
    // The avatar is held still and the map button hidden while the choice is open.
    Players::Player::PlayerMove(false);
    if (auto* indicator = UI::UIIndicator::Existing(); indicator && indicator->_mapBtn) {
        indicator->_mapBtn->MapBtnOnOff(false);
    }
    SnsPopUp::isSnsPopupwait = false;
    ProductionManager::Instance().isBuildingChoise = false;
    // The callback runs after the camera has moved, so it holds its own copies instead of using
    // this controller, and tests whether the facility still exists.
    platform::Ref<Facility> facility = _facility;
    std::function<void()> changed = onBuildingLvChanged;
    CameraManager::Instance().SetCamToWaitTarget(_buildingViewPoint.Get(), [facility, getexp, changed] {
        if (facility) {
            UI::FacilityUpgradeUI::Show(*facility, getexp, changed);
        }
    });
}

void BuildingSetController::BringVisitor(bool preview) {
    // `_attraction` is a plain pointer; the component reference shows whether its object is still
    // alive.
    if (_building && _building->_attraction && _building->_attractionComponent) {
        _building->_attraction->BringVisitor(preview);
    }
}

void BuildingSetController::ReturnVisitor(bool preview) {
    if (_building && _building->_attraction && _building->_attractionComponent) {
        _building->_attraction->ReturnVisitor(preview);
    }
}

// Takes a worker from the pool, places it at the staff position and starts its pose. The pad is
// set up even when no worker follows, which happens without the record's staff flag, a controller
// or a pooled object.
platform::Task<void> BuildingSetController::HireStaff(platform::Ref<StaffController> _staffContr, int _getexp,
                                                      bool cammove) {
    if (_building && _building->serveTrigger) {
        _building->serveTrigger->TriggerSet();
    }
    if (!_buildingDatas() || !_buildingDatas()->HireStaff || !_staffContr || !_building) {
        co_return;
    }
    platform::GameObject* worker = ObjectPool::Instance().GetObjectFromPool("Worker");
    if (!worker) {
        co_return;
    }
    // Hidden while it is placed, with collider and agent off, so neither interferes with setting
    // the position directly.
    worker->SetActive(false);
    if (auto* capsule = worker->GetComponent<platform::CapsuleCollider>()) {
        capsule->set_enabled(false);
    }
    if (auto* agent = worker->GetComponent<platform::NavMeshAgent>()) {
        agent->set_enabled(false);
    }
    const platform::Vector3 base = _building->transform().position();
    // The offset is added to the building's position and moved to the navigation mesh: a base of
    // (10, 0, 5) and an offset of (1, 0, -2) start from (11, 0, 3).
    const platform::Vector3 spot = Building::TargetNavigationPosition(base + _staffContr->_staffPos);
    worker->transform().set_position(spot);
    platform::Vector3 look = base + _staffContr->_staffLookAtPos;
    // The target is brought to the worker's own height, so it turns sideways without tilting.
    look.y = spot.y;
    worker->transform().LookAt(look);
    platform::Ref<Worker::WorkerStaff> staff = worker->GetComponent<Worker::WorkerStaff>();
    if (staff) {
        WorkerManager::Instance().allStaff.push_back(staff);
    }
    if (cammove && staff) {
        // The staging takes seconds; the facility (and this controller with it) may end with its scene.
        const platform::Ref<Facility> owner = _facility;
        const platform::Ref<platform::GameObject> placed = worker;
        co_await WorkerManager::Instance().StaffWorkerProduction(*staff, true, _getexp, _facilityKey);
        // After the wait, members may be read only if the facility still exists, so these local
        // references are tested first.
        if (!owner || !placed || !_staffContr) {
            co_return;
        }
    } else {
        worker->SetActive(true);
        if (staff) {
            staff->Init();
        }
    }
    if (_facilityKey == FacilityKeys::TicketOffice) {
        if (staff) {
            staff->SetAnim(Worker::AnimState::isTyping);
        }
        // The ticket office worker types at the counter and gets no small office.
        co_return;
    }
    if (staff) {
        staff->SetAnim(Worker::AnimState::isGuide);
    }
    if (platform::GameObject* office = _staffContr->miniOffice.Get()) {
        office->transform().set_position(worker->transform().position());
        office->SetActive(true);
        // Starts at half height and grows to full size in 0.4 seconds along the facility's curve.
        office->transform().set_localScale({1.0f, 0.5f, 1.0f});
        const platform::AnimationCurve curve =
            _facility ? _facility->PreviewCurve() : platform::AnimationCurve{};
        // The link ends the tween together with the office object, so it does not go on scaling a
        // destroyed one.
        platform::Tweens::DOScale(office->transform(), platform::Vector3{1.0f, 1.0f, 1.0f}, kGrowSeconds)
            .SetEase([curve](float t) { return curve.Evaluate(t); })
            .SetLink(office);
    }
}

}  // namespace TALMERIX::Component::GameObjects::Buildings

/*
 * Sets up one facility of the park and swaps the models it shows. Awake registers the building,
 * makes sure the stage has a record and creates the set controller, which Start, Preview and
 * ConfirmUpgrade all need. The children of _buildingParentTransform are levels and their children
 * are variants, so a level and an index pick one model. Preview shows a variant of the next level
 * and leaves the record alone, while ConfirmUpgrade raises the record first and then brings model,
 * capacity, animation and income into line with it.
 */
#include "game/park/facilities/Facility.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataInitializer.h"
#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/camera/DynamicViewpoint.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/park/facades/FacilityBehindSystem.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/BuildingSetController.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/rides/Attraction_Type4.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Component::GameObjects::Buildings {

namespace {
// Seconds of a model's grow-in.
constexpr float kGrowSeconds = 0.4f;
}  // namespace

Facility::Facility() = default;
Facility::~Facility() = default;

void Facility::Awake() {
    // Returning here leaves _buildingSetController null, and Start, Preview and ConfirmUpgrade
    // test for that and do nothing.
    if (!_building) {
        platform::Log::Error("Facility " + gameObject().name() + " has no building; it is left out");
        return;
    }
    facilityBehindSys = gameObject().GetComponent<FacilityBehindSystem>();
    if (facilityBehindSys) {
        facilityBehindSys->Init(*this);
    }
    FacilityManager::Instance().Add(_FacilityKey, *_building);
    _maintenanceSystem = gameObject().GetComponent<Maintenance::MaintenanceSystem>();
    _dynamicViewpoint = gameObject().GetComponent<DynamicViewpoint>();
    auto& records = DB::DataManager::stageData().buildingDatas;
    // Only a missing record is created, so progress already in the stage data is kept.
    if (records.find(_FacilityKey) == records.end()) {
        records[_FacilityKey] = DB::DataInitializer::InitBuildingData(_FacilityKey);
    }
    _buildingParentTransform = &_building->transform();
    _buildingSetController =
        std::make_unique<BuildingSetController>(*_buildingParentTransform, _buildingViewPoint.Get(), *this);
    // Init comes after the record, the tree root and the set controller, so the building receives
    // a facility that already has all three.
    _building->Init(*this);
    InitMaintenance();
}

// Without breakdown logic on the object, a maintenance pad among its children is hidden instead.
void Facility::InitMaintenance() {
    if (_maintenanceSystem) {
        _maintenanceSystem->Initialize(*this);
    } else if (auto* pad = gameObject().GetComponentInChildren<Maintenance::MaintenanceTrigger>(true)) {
        pad->gameObject().SetActive(false);
    }
}

void Facility::ColSizeUp() {
    if (facilityBehindSys) {
        facilityBehindSys->ColSizeUp();
    }
}

void Facility::MaintenanceClear() {
    if (_maintenanceSystem) {
        _maintenanceSystem->MaintenanceClear();
    }
}

void Facility::Start() {
    if (_buildingSetController) {
        _buildingSetController->OnLoad();
    }
}

// With no keys the easing is a straight line from 0 to 1. Otherwise each vector becomes one key:
// (0.5, 1.2, 0, 0) means value 1.2 at time 0.5 with flat tangents.
platform::AnimationCurve Facility::PreviewCurve() const {
    if (Previewcurve.empty()) {
        return platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
    std::vector<platform::Keyframe> keys;
    for (const platform::Vector4& key : Previewcurve) {
        platform::Keyframe frame;
        frame.time = key.x;
        frame.value = key.y;
        frame.inTangent = key.z;
        frame.outTangent = key.w;
        keys.push_back(frame);
    }
    return platform::AnimationCurve(std::move(keys));
}

// Callers take the seated visitors off with BringVisitor first; this method puts them back through
// ReturnVisitor once the new variant is the active one.
void Facility::Activate_SelectedBuildingWithAnimation(int level, int index, bool isPreView) {
    if (!_buildingParentTransform || level < 0 || level >= _buildingParentTransform->childCount()) {
        return;
    }
    platform::Transform* levelChild = _buildingParentTransform->GetChild(level);
    levelChild->gameObject().SetActive(true);
    for (int i = 0; i < levelChild->childCount(); ++i) {
        levelChild->GetChild(i)->gameObject().SetActive(i == index);
    }
    if (_building->_buildingAnimController) {
        _building->_buildingAnimController->Upgrade(index, isPreView);
    }
    _buildingSetController->ReturnVisitor(isPreView);
    // An index outside the level has hidden every variant by now, so there is no model left to
    // grow.
    if (index < 0 || index >= levelChild->childCount()) {
        return;
    }
    platform::Transform& model = *levelChild->GetChild(index);
    model.set_localScale(startSize);
    const platform::AnimationCurve curve = PreviewCurve();
    // The curve is captured by value because the easing still runs after this method has returned.
    // With the default scales and a linear curve, the height is 0.75 after 0.2 seconds.
    platform::Tweens::DOScale(model, endSize, kGrowSeconds)
        .SetEase([curve](float t) { return curve.Evaluate(t); })
        .SetLink(&model.gameObject());
}

// A level outside the tree gives 0, the same answer as a shown first variant. With three variants
// and none active the result is 3, which is no valid index, so callers must check the range before
// using it.
int Facility::GetCurrentModelingIndex(int level) const {
    if (!_buildingParentTransform || level < 0 || level >= _buildingParentTransform->childCount()) {
        return 0;
    }
    const platform::Transform* levelChild = _buildingParentTransform->GetChild(level);
    for (int i = 0; i < levelChild->childCount(); ++i) {
        if (levelChild->GetChild(i)->gameObject().activeSelf()) {
            return i;
        }
    }
    return levelChild->childCount();
}

void Facility::Preview(int index) {
    DB::BuildingData* record = _buildingSetController ? _buildingSetController->_buildingDatas() : nullptr;
    if (!record) {
        return;
    }
    _buildingSetController->BringVisitor(true);
    // The level shown is one above the record's: a facility at level 0 previews the variants under
    // child 1.
    Activate_SelectedBuildingWithAnimation(record->Level + 1, index, true);
    if (_dynamicViewpoint) {
        _dynamicViewpoint->DynamicViewPointChange(record->Level + 1, index, _buildingViewPoint);
    }
}

// Depends on its order: LevelUp changes the record before the steps that read the new level or
// variant from it.
void Facility::ConfirmUpgrade(int index, int _getexp) {
    DB::BuildingData* record = _buildingSetController ? _buildingSetController->_buildingDatas() : nullptr;
    if (!record) {
        return;
    }
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Upgrade).Forget();
    Vibration::Vibrate();
    _buildingSetController->BringVisitor(true);
    record->LevelUp(index);
    // The tree and the seat counts are asked for levels 0 to 2 only; the clamp limits this local
    // value and not the record.
    const int level = std::clamp(record->Level, 0, 2);
    Activate_SelectedBuildingWithAnimation(level, index, false);
    const FacilityAttraction* ride = _building->_attractionComponent ? _building->_attraction : nullptr;
    // Only the gain is added, since MaximumUserCount is a running total for the park. A ride with
    // 4 seats at level 0 and 6 at level 1 adds 2. Level 0 is left out because it has no level
    // below to subtract.
    if (ride && level > 0) {
        FacilityManager::Instance().MaximumUserCount +=
            ride->MaximumPeople(level) - ride->MaximumPeople(level - 1);
    }
    if (BuildingAnimController* animation = _building->_buildingAnimController.Get()) {
        animation->SetLevel(level);
        // Facilities without a ride go to Idle as well; Type2 rides alone keep the state they
        // have. A Type4 ride gets Idle first and UpgradeAfter second.
        if (!ride || ride->AttractionKind() != FacilityAttraction::Kind::Type2) {
            animation->SetAnim(BuildingAnimState::Idle);
        }
        if (ride && ride->AttractionKind() == FacilityAttraction::Kind::Type4) {
            animation->UpgradeAfter();
        }
    }
    if (auto* towelRide = _building->gameObject().GetComponent<Attraction::Attraction_Type4>()) {
        towelRide->VsitiorAnimSet();
    }
    MaintenanceClear();
    if (_building->_moneySpawner) {
        // LevelUp has already run, so the income is set from the record as it stands after the
        // upgrade.
        _building->_moneySpawner->IncomeSetting(record->ModelingIndex);
    }
    ColSizeUp();
    ProductionManager::Instance().isBuildingChoise = true;
    // The camera is released when it waits; freeing the avatar, the stars and the saves happen either way.
    CameraManager::Instance().ReleaseWaitCam(nullptr);
    SnsPopUp::isSnsPopupwait = true;
    Players::Player::PlayerMove(true);
    // Stars are granted before both save calls, so the saves come after every change of this
    // upgrade.
    _buildingSetController->GrantStars(level, index, _getexp);
    DB::DataManager::SaveStage_Data();
    DB::DataManager::SaveUser_Data(true);
    // Cleared last, so the building counts as upgrading until all the steps above have run.
    _building->isUpgrade = false;
}

// The references that Awake looks up, such as _dynamicViewpoint and _maintenanceSystem, are not
// listed here.
void Facility::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_FacilityKey", _FacilityKey);
    visitor.Field("_building", _building);
    visitor.Field("_buildingViewPoint", _buildingViewPoint);
    visitor.Field("Previewcurve", Previewcurve);
    visitor.Field("startSize", startSize);
    visitor.Field("endSize", endSize);
}

}  // namespace TALMERIX::Component::GameObjects::Buildings

/*
 * Dresses a pooled pickup for one showing and turns the avatar's stay on it into a confirm popup.
 * Init picks the kind and its model from the lists that Awake collected, so before Awake it has no
 * model to show. OnTriggerStay finds the reward row, builds a closure through Reward and hands
 * both to the hub. When that closure runs it calls PayMoney, GrantRide or StartDance, which clear
 * isOne and tell the registry's timer through ReturnTo. The closures carry copies of the values
 * they need, since the pickup's own fields may describe another showing by then.
 */
#include "game/interface/rewards/pickups/RVItem.h"

#include <cmath>
#include <string>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/mascot/DancingMascotManager.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/interface/settings/UIPermissions.h"
#include "game/park/TriggerManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/runtime/records/Enum.h"

using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;

namespace {

// A missing parent gives an empty list, which ShowModel treats like an index out of range, so a
// pickup without that set shows nothing. Children added to the parent later are not picked up.
std::vector<platform::Ref<platform::GameObject>> ChildrenOf(
    const platform::Ref<platform::Transform>& parent) {
    std::vector<platform::Ref<platform::GameObject>> models;
    if (parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            models.emplace_back(&parent->GetChild(i)->gameObject());
        }
    }
    return models;
}

// The stage's enum value serves directly as an index, both into the mascot models and into
// stageDollar.
int SelectedStage() {
    return static_cast<int>(DataManager::user.SelectedStage);
}

void Play(TALMERIX::Sound::SFX sound) {
    TALMERIX::Sound::SoundManager::Instance().PlaySFXOneShot(sound).Forget();
}

}  // namespace

void RVItem::Awake() {
    rideModelings = ChildrenOf(rideModelingParent);
    moneyModelings = ChildrenOf(moneyModelingParent);
    dollStaffModelings = ChildrenOf(dollStaffModelingParent);
    brightDataModelings = ChildrenOf(brightDataModelingParent);
}

void RVItem::Init(RVItemType type, TALMERIX::Ads::RVCreatePoint* manager, int spawnIndex, int modelNum) {
    IsClaimed = false;
    randomNum = spawnIndex;
    rvManager = manager;
    // All four sets are hidden, not just the one about to be used: the object may last have been
    // shown as another kind, whose model would otherwise stay visible beside the new one.
    for (const auto* set : {&rideModelings, &moneyModelings, &dollStaffModelings, &brightDataModelings}) {
        for (const auto& model : *set) {
            if (model) {
                model->SetActive(false);
            }
        }
    }
    rvItemType = type;
    switch (type) {
        case RVItemType::Money:
            // For money the model number is both the MoneyState value and the child index.
            moneyState = static_cast<MoneyState>(modelNum);
            ShowModel(moneyModelings, modelNum);
            transform().set_rotation(platform::Quaternion::identity());
            if (modelNum >= 0 && modelNum < static_cast<int>(moneyModelings.size()) &&
                moneyModelings[modelNum]) {
                // The banknote sits in a different material slot depending on the model: slot 1
                // for MoneyState::Money, slot 0 for the other looks.
                SetBanknote(*moneyModelings[modelNum], moneyState == MoneyState::Money ? 1 : 0);
            }
            break;
        case RVItemType::Speed:
            rideState = static_cast<RideState>(modelNum);
            // Ride models are counted from 1: model number 1 shows child 0, and 0 becomes -1,
            // which ShowModel ignores.
            ShowModel(rideModelings, modelNum - 1);
            transform().set_rotation(platform::Quaternion::identity());
            break;
        case RVItemType::Mascot:
            // The mascot ignores modelNum; the selected stage decides both the state, and so the
            // reward row, and the model.
            mascotState = static_cast<DollState>(SelectedStage());
            ShowModel(dollStaffModelings, SelectedStage());
            FaceMainCamera();
            break;
        case RVItemType::BrightData:
            brightDataState = BrightDataState::ticketbox;
            ShowModel(brightDataModelings, 0);
            transform().set_rotation(platform::Quaternion::identity());
            break;
        default:
            break;
    }
}

// An index outside the set or an emptied reference is ignored, so callers may pass a number they
// have not checked.
void RVItem::ShowModel(const std::vector<platform::Ref<platform::GameObject>>& set, int index) {
    if (index >= 0 && index < static_cast<int>(set.size()) && set[index]) {
        set[index]->SetActive(true);
    }
}

void RVItem::FaceMainCamera() {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    platform::Vector3 toward = camera->transform().position() - transform().position();
    // Dropping the height keeps the model upright: a camera at (3, 10, 4) seen from the origin
    // gives the heading (3, 0, 4). A camera straight above leaves a zero vector, which has no
    // heading, so the old rotation stays.
    toward.y = 0.0f;
    if (toward.sqrMagnitude() > 0.0f) {
        transform().set_rotation(look_(toward));
    }
}

// Swaps one material for the selected stage's banknote. The list is fetched, changed and set back
// as a whole; a stage without a banknote or a model with too few slots keeps its materials.
void RVItem::SetBanknote(platform::GameObject& model, int slot) {
    auto* renderer = model.GetComponent<platform::MeshRenderer>();
    const int stage = SelectedStage();
    if (renderer == nullptr || stage < 0 || stage >= static_cast<int>(stageDollar.size())) {
        return;
    }
    std::vector<std::shared_ptr<platform::Material>> materials = renderer->materials();
    if (slot < static_cast<int>(materials.size())) {
        materials[slot] = platform::Material::InstanceOf(stageDollar[stage]);
        renderer->set_materials(std::move(materials));
    }
}

void RVItem::ReturnObject() {
    ReturnTo(rvItemType);
}

// The kind is a parameter because a grant must reach the timer of the showing it was made for,
// while ReturnObject passes the present kind. Without a manager or a timer of that kind nothing
// happens.
void RVItem::ReturnTo(RVItemType kind) {
    if (!rvManager) {
        return;
    }
    if (ObjectRVTimer* timer = rvManager->Timer(kind)) {
        timer->UseRV();
    }
}

// The table key is the enumerator's name for the present look, so renaming an enumerator breaks
// the lookup. The result points into the table and is not a copy. Kinds other than money, ride and
// mascot have no row.
const TALMERIX::DB::RvItemSettingData* RVItem::Row() const {
    std::string name;
    if (rvItemType == RVItemType::Money) {
        name = platform::Enum<MoneyState>::Name(moneyState);
    } else if (rvItemType == RVItemType::Speed) {
        name = platform::Enum<RideState>::Name(rideState);
    } else if (rvItemType == RVItemType::Mascot) {
        name = platform::Enum<DollState>::Name(mascotState);
    } else {
        return nullptr;
    }
    const auto row = TALMERIX::GameInfo::RvItemSetting.find(name);
    return row != TALMERIX::GameInfo::RvItemSetting.end() ? &row->second : nullptr;
}

int RVItem::MoneyAmount(const TALMERIX::DB::RvItemSettingData& row) {
    const auto* triggers = TALMERIX::Azurel::TriggerManager::Existing();
    return MoneyShare(row.GetMoneyPercent, triggers != nullptr ? triggers->GetBiggerstCost() : 0);
}

// With percent 0.5, a biggest of 5 gives 2.5 and pays 2, 7 gives 3.5 and pays 4, and 0 falls back
// to the base of 200 and pays 100. The rounding relies on the default floating-point mode.
int RVItem::MoneyShare(float percent, int biggest) {
    const int base = biggest > 0 ? biggest : kMoneyBase;
    return static_cast<int>(std::nearbyint(percent * static_cast<float>(base)));
}

void RVItem::OnTriggerStay(platform::Collider& other) {
    const UIJoystick* stick = UIJoystick::Existing();
    // A missing joystick counts as released. A dragged stick returns before isOne is set, so
    // walking across does not use up the stay, and stopping later on the pickup still opens the
    // popup.
    if (!Player::IsPlayer(other.gameObject()) || (stick && stick->isDragging) || isOne) {
        return;
    }
    // Set before the lookups below, so a missing row or hub is not tried again on every physics
    // step of the same stay.
    isOne = true;
    if (rvItemType == RVItemType::BrightData) {
        UIPermissions::Open();
        return;
    }
    const TALMERIX::DB::RvItemSettingData* row = Row();
    UIIndicator* hub = UIIndicator::Existing();
    if (row == nullptr || hub == nullptr) {
        return;
    }
    const int amount = rvItemType == RVItemType::Money ? MoneyAmount(*row) : 0;
    std::function<void()> reward = Reward(*row, amount);
    hub->PopUpConfirmUI(std::move(reward), this, *row, amount,
                        rvItemType == RVItemType::Speed ? rideState : RideState::None);
}

void RVItem::OnTriggerExit(platform::Collider& /*other*/) {
    isOne = false;
}

// Each closure holds a Ref to the pickup and checks it when run, because the pickup can be gone by
// the time the player confirms. The mascot's closure also copies the position and the whole row.
// The last return serves rides: the caller has already left for kinds without a row.
std::function<void()> RVItem::Reward(const TALMERIX::DB::RvItemSettingData& row, int amount) {
    const platform::Ref<RVItem> self(this);
    const RVItemType kind = rvItemType;
    if (kind == RVItemType::Money) {
        return [self, amount, kind] {
            if (self) {
                self->StartTask([self, amount, kind] { return self->PayMoney(amount, kind); },
                                platform::TaskLifetime::UntilDestroyed)
                    .Forget();
            }
        };
    }
    if (kind == RVItemType::Mascot) {
        return [self, at = transform().position(), row, kind] {
            if (self) {
                self->StartDance(at, row, kind);
            }
        };
    }
    return [self, name = row.nameKey, ride = rideState, kind] {
        if (self) {
            self->GrantRide(name, ride, kind);
        }
    };
}

platform::Task<void> RVItem::PayMoney(int amount, RVItemType kind) {
    isOne = false;
    Play(TALMERIX::Sound::SFX::SE_CollectMoney);
    // The money is credited before the coins start to fly, so the payout does not depend on the
    // animation finishing. The timer is told only after the flight has ended.
    DataManager::user.set_StageMoney(DataManager::user.StageMoney() + static_cast<float>(amount));
    if (UIIndicator* hub = UIIndicator::Existing()) {
        // Without a popup icon the start is null, and the hub is called all the same.
        platform::Transform* start = hub->confirmUI && hub->confirmUI->RvIconImage()
                                         ? &hub->confirmUI->RvIconImage()->transform()
                                         : nullptr;
        co_await hub->MoneyMoveToUI(TALMERIX::DB::GoodsType::Gold, amount, start);
    }
    ReturnTo(kind);
}

void RVItem::GrantRide(std::string name, RideState ride, RVItemType kind) {
    isOne = false;
    RideOn(name, ride);
    ReturnTo(kind);
}

void RVItem::StartDance(platform::Vector3 at, TALMERIX::DB::RvItemSettingData row, RVItemType kind) {
    isOne = false;
    Play(TALMERIX::Sound::SFX::SE_Upgrade);
    // The dance needs the registry; without it none starts, but the hub is still asked to remove
    // the row's buff.
    if (rvManager) {
        DancingMascotManager::Instance().Init(at, *rvManager);
    }
    ReturnTo(kind);
    if (UIIndicator* hub = UIIndicator::Existing()) {
        hub->RemoveBuff(row);
    }
}

void RVItem::RideOn(const std::string& buffName, RideState ride) {
    Play(TALMERIX::Sound::SFX::SE_Upgrade);
    if (UIIndicator* hub = UIIndicator::Existing()) {
        hub->CreateBuff(buffName, MainPlaceRvList::None);
    }
    if (Player* avatar = Player::Existing()) {
        // The ride is stored before SetAnimState and HolderSet, so both run with the new ride in
        // place.
        avatar->rideState = ride;
        avatar->SetAnimState();
        if (avatar->objShaker) {
            avatar->objShaker->HolderSet();
        }
    }
}

// The model lists are left out because Awake rebuilds them from the parents.
void RVItem::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("rideModelingParent", rideModelingParent);
    visitor.Field("moneyModelingParent", moneyModelingParent);
    visitor.Field("dollStaffModelingParent", dollStaffModelingParent);
    visitor.Field("brightDataModelingParent", brightDataModelingParent);
    visitor.Field("stageDollar", stageDollar);
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/tables/rows/RvItemSettingData.h"
#include "game/data/vocabulary/RVItemType.h"
#include "game/interface/rewards/RideState.h"
#include "game/interface/rewards/pickups/PickupLooks.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/renderers/Material.h"
#include "platform/runtime/maths/LookRotationCache.h"

namespace TALMERIX::Ads {
class RVCreatePoint;
}

// A rewarded pickup in the park. The avatar standing on it with the stick released opens the confirm
// popup once per stay; the popup's reward grants money, a ride or the dancing mascot and hands the pickup
// back to its timer.
class RVItem : public platform::Behaviour {
public:
    platform::Ref<TALMERIX::Ads::RVCreatePoint> rvManager;
    RideState rideState = RideState::None;
    MoneyState moneyState = MoneyState::Money;
    DollState mascotState = DollState::Mascot1;
    BrightDataState brightDataState = BrightDataState::ticketbox;
    // The pickup's kind.
    RVItemType rvItemType = RVItemType::None;
    // The parents of the model sets, and the sets themselves in child order (filled at creation).
    platform::Ref<platform::Transform> rideModelingParent;
    platform::Ref<platform::Transform> moneyModelingParent;
    platform::Ref<platform::Transform> dollStaffModelingParent;
    platform::Ref<platform::Transform> brightDataModelingParent;
    std::vector<platform::Ref<platform::GameObject>> rideModelings;
    std::vector<platform::Ref<platform::GameObject>> moneyModelings;
    std::vector<platform::Ref<platform::GameObject>> dollStaffModelings;
    std::vector<platform::Ref<platform::GameObject>> brightDataModelings;
    // One banknote material per stage.
    std::vector<platform::Material> stageDollar;
    // A reward of this showing has been claimed.
    bool IsClaimed = false;
    // The popup was opened during the present stay of the avatar.
    bool isOne = false;
    // The claimed spawn point's index.
    int randomNum = -1;

    // Money base when no pad is waiting to be paid.
    static constexpr int kMoneyBase = 200;

    RVItemType Type() const { return rvItemType; }
    // Prepares the look of a showing of `type` with model number `modelNum`.
    void Init(RVItemType type, TALMERIX::Ads::RVCreatePoint* manager, int spawnIndex, int modelNum);
    // Tells the registry's timer of this kind that the reward was granted.
    void ReturnObject();
    // The reward row of this pickup's look, or none.
    const TALMERIX::DB::RvItemSettingData* Row() const;
    // The money a money pickup pays for `row`: its share of the largest price in play (200 without one),
    // rounded half to even.
    static int MoneyAmount(const TALMERIX::DB::RvItemSettingData& row);
    // `percent` of `biggest` (of 200 when `biggest` is 0 or less), rounded half to even.
    static int MoneyShare(float percent, int biggest);

    // Puts the avatar on `ride` with the buff row `buffName`, which sets its speed and ends the ride.
    static void RideOn(const std::string& buffName, RideState ride);

    void Awake() override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;
    void ShowModel(const std::vector<platform::Ref<platform::GameObject>>& set, int index);
    void SetBanknote(platform::GameObject& model, int slot);
    // The reward granted on confirmation, or none for a kind without one here.
    std::function<void()> Reward(const TALMERIX::DB::RvItemSettingData& row, int amount);
    // The grants keep the kind and ride of the showing they were made for: the pooled pickup may have been
    // hidden and shown again by another timer before a video's answer came.
    platform::Task<void> PayMoney(int amount, RVItemType kind);
    void GrantRide(std::string name, RideState ride, RVItemType kind);
    // Starts the dancing mascot where the pickup stood when the popup opened.
    void StartDance(platform::Vector3 at, TALMERIX::DB::RvItemSettingData row, RVItemType kind);
    // Turns the pickup about the vertical axis to look at the main camera.
    void FaceMainCamera();
    void ReturnTo(RVItemType kind);
};

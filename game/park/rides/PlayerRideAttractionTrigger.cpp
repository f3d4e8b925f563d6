/*
 * Lets the avatar board a ride from a pad. Start hides the pad until the ride has staff, and
 * callbacks on the paid pads show it again. While the avatar stands on it, Boarding checks at
 * intervals whether the ride is free and either puts the avatar in a batch or starts the lift and
 * waits for a seat. The building's isPlayerTriggerOn and isPlayerRiding flags link the trigger
 * events with the routines.
 */
#include "game/park/rides/PlayerRideAttractionTrigger.h"

#include <string>

#include "game/characters/avatar/Player.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "game/park/rides/Attraction_Type3.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/records/Enum.h"
#include "platform/tween/LinkBehaviour.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

namespace {
using Player = TALMERIX::Component::Players::Player;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1.5f;
}  // namespace

void PlayerRideAttractionTrigger::Awake() {
    // Null for a ride without this component; Boarding then relies on the lift alone.
    attractionType3 =
        building ? building->gameObject().GetComponent<Attraction::Attraction_Type3>() : nullptr;
}

// False also when the building or its data record is missing, so the pad then starts hidden.
bool PlayerRideAttractionTrigger::HireStaff() const {
    const DB::BuildingData* record = building ? building->_buildingData() : nullptr;
    return record && record->HireStaff;
}

void PlayerRideAttractionTrigger::Start() {
    if (HireStaff()) {
        return;
    }
    ShowWhenPaid("_Staff");
    // A ride's unlock hires its staff at once; rides have no staff pad of their own.
    ShowWhenPaid("_Unlock");
    // Hidden only after the callbacks are registered, since they are what shows it again.
    gameObject().SetActive(false);
}

void PlayerRideAttractionTrigger::ShowWhenPaid(const char* suffix) {
    if (!building) {
        return;
    }
    // The trigger is found by the facility key's name followed by the suffix.
    const std::string key = std::string(platform::Enum<FacilityKeys>::Name(building->_facilityKey)) + suffix;
    auto* pad = Azurel::TriggerManager::Instance().FindTrigger(key);
    if (!pad) {
        return;
    }
    const platform::Ref<PlayerRideAttractionTrigger> self = this;
    const bool staffPad = std::string(suffix) == "_Staff";
    pad->_triggeronFullFilled.emplace_back([self, staffPad](const std::string&) {
        // Paying the staff pad is enough by itself. An unlock shows the pad only if the record
        // says staff is hired by then.
        if (self && (staffPad || self->HireStaff())) {
            self->gameObject().SetActive(true);
        }
    });
}

void PlayerRideAttractionTrigger::OnEnable() {
    sequence = platform::Tweens::Sequence();
    sequence.Append(platform::Tweens::DOScale(transform(), kPulseScale, kPulseSeconds));
    sequence.Append(platform::Tweens::DOScale(transform(), 1.0f, kPulseSeconds));
    // Loops without end: up to 1.2 and back to 1, 3 seconds a round, until the pad is disabled.
    sequence.SetLoops(-1);
    sequence.SetLink(this, platform::LinkBehaviour::KillOnDisable);
}

void PlayerRideAttractionTrigger::OnDisable() {
    sequence.Kill();
}

void PlayerRideAttractionTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!building || !Player::IsPlayer(other.gameObject())) {
        return;
    }
    // Set before the routine starts, because Boarding runs only while this flag is true.
    building->isPlayerTriggerOn = true;
    StartCoroutine(Boarding());
}

void PlayerRideAttractionTrigger::OnTriggerExit(platform::Collider& other) {
    if (!building || !Player::IsPlayer(other.gameObject())) {
        return;
    }
    building->isPlayerTriggerOn = false;
}

platform::Routine PlayerRideAttractionTrigger::Boarding() {
    while (building && building->isPlayerTriggerOn) {
        const Player* avatar = Player::Existing();
        const bool free = avatar && !avatar->_isCarriage && !building->isUpgrade && !building->isNeedClear();
        // If a ride is already marked for the avatar, the loop keeps checking instead of boarding
        // it twice.
        if (free && !building->isPlayerRiding) {
            auto* lift = building->gameObject().GetComponent<Attraction_Type2_animcontroll>();
            const bool batchRoom = attractionType3 && !attractionType3->IsMaxVisitor();
            // Only a ride that can take the avatar now marks it riding; a full batch is tried again.
            if (batchRoom || lift) {
                building->isPlayerRiding = true;
                if (batchRoom) {
                    attractionType3->Attraction_Entrance(*Player::Existing());
                }
                if (lift) {
                    lift->Attraction_Type2_LoopStart();
                    // On a lift the avatar is marked as riding before a seat has come, so this
                    // routine must take the mark back if it steps off first.
                    StartCoroutine(ClearIfLeft());
                }
                co_return;
            }
        }
        co_await platform::WaitSeconds{kCheckSeconds};
    }
}

// Polls each frame until the avatar is aboard, seen by playerAllStop, or has left the pad.
platform::Routine PlayerRideAttractionTrigger::ClearIfLeft() {
    const auto boarded = [] {
        const Player* avatar = Player::Existing();
        return avatar && avatar->playerAllStop;
    };
    while (building && building->isPlayerTriggerOn && !boarded()) {
        co_await platform::NextFrame{};
    }
    // The loop ends for either reason, so boarding is tested again: an avatar that got its seat
    // keeps the riding mark.
    if (building && !boarded()) {
        building->isPlayerRiding = false;
    }
}

void PlayerRideAttractionTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("building", building);
}

}  // namespace TALMERIX

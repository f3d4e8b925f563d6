/*
 * Runs one photo visit as a chain of tweens. Entrance walks the visitor to the spot, Play seats it
 * there and brings the avatar to the pad, and CameraStep starts the camera animation and the
 * visitor's pose. ExitVisitors, called by the camera's exit event or by a delayed fallback,
 * reports the end to the building; Exit then walks the visitor off and Finish frees the zone. The
 * attraction's Visitors list and ending_ together tell who is posing and who is already leaving,
 * and each step is reached only when the walk before it completes.
 */
#include "game/park/rides/PhotoZone.h"

#include <algorithm>
#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "game/interface/rewards/plaza/MainPlaceRv.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LinkBehaviour.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;
using PlayerAnim = TALMERIX::Component::Players::AnimState;
using Attraction::RidePath;
using Status = FacilityAttraction::Status;

// The wand sits in the left hand at this turn about the depth axis, in degrees.
constexpr float kWandRoll = -46.53f;
constexpr float kSupporterDelay = 0.2f;
constexpr float kPadReach = 0.01f;
}  // namespace

// The avatar is looked up once, here. If none exists yet, playerTrf stays null and Play goes
// straight to the camera step.
void PhotoZone::Start() {
    building = gameObject().GetComponent<Building>();
    attraction = gameObject().GetComponent<Attraction::Attraction_Type4>();
    player = Player::Existing();
    playerTrf = player ? &player->transform() : nullptr;
}

// The first waypoint of the attraction's current seat, looked up anew on each call. Null without
// an attraction or with an empty seat list; callers then leave the visitor where it stands.
platform::Transform* PhotoZone::Spot() {
    RidePath::Waypoints* seats = attraction ? attraction->CurrentSeat() : nullptr;
    return seats && !seats->empty() ? (*seats)[0].Get() : nullptr;
}

// Falls back to the zone's own position when the building has no serve trigger, so there is always
// a point to face.
platform::Vector3 PhotoZone::PadPosition() const {
    return building && building->serveTrigger ? building->serveTrigger->transform().position()
                                              : transform().position();
}

bool PhotoZone::IsServeBlocked() const {
    return attraction && attraction->IsMaxVisitor();
}

void PhotoZone::HidePlazaOffer() {
    MainPlaceRv* plaza = MainPlaceRv::Existing();
    if (plaza == nullptr || !plaza->trigger) {
        return;
    }
    // The handler is optional; the canvas is turned off with or without it.
    if (plaza->trigger->RVHandler) {
        plaza->trigger->RVHandler->RayCastOnOff(true);
    }
    plaza->trigger->CanvasTurnOn(false);
}

void PhotoZone::Entrance(VisitorUnit& visitor) {
    if (!attraction || !building) {
        return;
    }
    // Set before the walk starts, so the status reads Playing for the whole visit, until Finish
    // puts it back to Entrance.
    attraction->attractionStatus_ = Status::Playing;
    HidePlazaOffer();
    Player::PlayerMove(false);
    // Finish takes this area out of the mask again once the visitor has walked off.
    if (visitor.navmodifier) {
        visitor.navmodifier->AddAreaToMask(Areas::NotWalkable);
    }
    if (building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);
    }
    platform::Transform* spot = Spot();
    visitor.SetAnim(AnimState::isWalking);
    // With no spot there is nothing to walk to, so the visit goes on at once from where the
    // visitor stands.
    if (!spot) {
        Play(visitor);
        return;
    }
    RidePath::Face(visitor.transform(), spot->position(), true, &visitor);
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<PhotoZone> self = this;
    // The sequence is held through a shared handle because its own update callback has to be able
    // to kill it.
    auto handle = std::make_shared<platform::Sequence>(platform::Tweens::Sequence());
    handle->Append(platform::Tweens::DOMove(visitor.transform(), spot->position(), entranceTime)
                       .SetEase(platform::Ease::Linear));
    handle->OnUpdate([handle, rider] {
        // Killing without completing skips OnComplete, so a visitor stopped on its way never
        // reaches Play.
        if (!rider || rider->isTrfMoveStop) {
            handle->Kill();
        }
    });
    handle->OnComplete([self, rider] {
        if (self && rider) {
            rider->SetAnim(AnimState::isIdle);
            self->Play(*rider);
        }
    });
    handle->SetLink(&visitor, platform::LinkBehaviour::KillOnDisable);
}

void PhotoZone::Play(VisitorUnit& visitor) {
    building->isPlay = true;
    if (platform::Transform* spot = Spot()) {
        visitor.transform().SetParent(spot, false);
        visitor.transform().set_localPosition(platform::Vector3::zero());
    }
    RidePath::Face(visitor.transform(), PadPosition(), true, &visitor);
    // The visitor joins the list only on arrival. ExitVisitors goes through this list, so it does
    // not touch a visitor still walking in.
    attraction->Visitors.emplace_back(&visitor);
    if (!playerTrf) {
        CameraStep(visitor);
        return;
    }
    RidePath::Face(*playerTrf, PadPosition(), true, this);
    const platform::Vector3 way = PadPosition() - playerTrf->position();
    // Squared distance, used both for the reach test and for the walk time below.
    const float d = way.sqrMagnitude();
    if (d < kPadReach) {
        CameraStep(visitor);
        return;
    }
    const platform::Ref<PhotoZone> self = this;
    const platform::Ref<VisitorUnit> rider = &visitor;
    platform::Sequence walk = platform::Tweens::Sequence();
    // The time grows with the squared distance and is held between 0.2 and 0.4 seconds. From 0.3
    // units away d is 0.09, which gives 0.225 seconds; from 0.5 units d is 0.25, which gives 0.625
    // and is cut to 0.4.
    walk.Append(platform::Tweens::DOMove(*playerTrf, PadPosition(), std::clamp(d / 0.4f, 0.2f, 0.4f))
                    .SetEase(platform::Ease::Linear));
    walk.OnStart([self] {
        if (self && self->player) {
            self->player->SetAnim(PlayerAnim::isWalking);
        }
    });
    walk.OnComplete([self, rider] {
        if (self && rider) {
            self->CameraStep(*rider);
        }
    });
    // Linked to the zone, not to the visitor as the other walks are, because it is the avatar that
    // moves here.
    walk.SetLink(this, platform::LinkBehaviour::KillOnDisable);
}

void PhotoZone::CameraStep(VisitorUnit& visitor) {
    if (player) {
        player->SetAnim(PlayerAnim::isIdle);
    }
    // On the pad the avatar turns from the pad towards the visitor it is about to photograph.
    if (playerTrf) {
        if (platform::Transform* spot = Spot()) {
            RidePath::Face(*playerTrf, spot->position(), true, this);
        }
    }
    if (building->_buildingAnimController) {
        building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);
    }
    // Stays 0 without a camera animator, so the fallback below then ends the visit after
    // kExitMargin alone, 2 seconds. A 3-second clip would give it 5 seconds.
    float clip = 0.0f;
    if (photozoneWorker) {
        photozoneWorker->Play(animPlayKey);
        clip = photozoneWorker->GetCurrentAnimatorStateInfo(0).length;
    }
    Pose(visitor);
    // A camera clip that never reaches its exit event must not hold the zone for ever.
    const platform::Ref<PhotoZone> self = this;
    const platform::Ref<VisitorUnit> rider = &visitor;
    platform::Tweens::DelayedCall(clip + kExitMargin, [self, rider] {
        // Both tests are needed. A visitor walking off is still in Visitors but marked in ending_,
        // while one that has finished is in neither list.
        if (self && rider && !self->Ending(*rider) &&
            std::ranges::find(self->attraction->Visitors, rider) != self->attraction->Visitors.end()) {
            self->ExitVisitors();
        }
    }).SetLink(&visitor, platform::LinkBehaviour::KillOnDisable);
}

void PhotoZone::Pose(VisitorUnit& visitor) {
    // Resets the animator first, so the pose does not start from what is left of the walk.
    if (visitor.anim) {
        visitor.anim->Rebind();
    }
    switch (DB::DataManager::user.SelectedStage) {
        case Enums::Stage::Stage1:
        case Enums::Stage::Stage5:
            visitor.SetAnim(AnimState::isIdle);
            break;
        case Enums::Stage::Stage2:
            // Without a left-hand attach point the visitor swings with no wand.
            if (visitor.attachPoint_LHand) {
                CreateWand(*visitor.attachPoint_LHand);
            }
            visitor.SetAnim(AnimState::isSwingStick);
            break;
        case Enums::Stage::Stage3:
        case Enums::Stage::Stage4:
            visitor.SetAnim(AnimState::isJump);
            break;
        default:
            break;
    }
}

void PhotoZone::CreateWand(platform::Transform& parent) {
    // Kept in the member so that Exit can give the same object back to the pool. If the pool has
    // none, the pose goes on without it.
    wand = ObjectPool::Instance().GetObjectFromPool(propKey);
    if (!wand) {
        return;
    }
    wand->SetActive(true);
    wand->transform().SetParent(&parent, false);
    wand->transform().set_localPosition(platform::Vector3::zero());
    wand->transform().set_localEulerAngles({0.0f, 0.0f, kWandRoll});
}

bool PhotoZone::Ending(const VisitorUnit& visitor) const {
    return std::ranges::any_of(ending_, [&visitor](const auto& rider) { return rider.Get() == &visitor; });
}

void PhotoZone::ExitVisitors() {
    if (!attraction || !building) {
        return;
    }
    // Each visitor's visit ends once, however often the camera or the watchdog asks.
    const std::vector<platform::Ref<VisitorUnit>> posing = attraction->Visitors;
    // Walks a copy, so the loop stays valid if PlayingDone leads to a change of the attraction's
    // list.
    for (const auto& rider : posing) {
        if (rider && !Ending(*rider)) {
            // Marked before PlayingDone is called, so a further call to ExitVisitors during it or
            // after it skips this visitor.
            ending_.push_back(rider);
            building->PlayingDone(*rider);
        }
    }
}

void PhotoZone::Exit(VisitorUnit& visitor) {
    // A second call while a visitor is still walking off does nothing, which keeps the running
    // walk and its Finish.
    if (exitSequence.IsActive() && exitSequence.IsPlaying()) {
        return;
    }
    if (wand) {
        ObjectPool::Instance().ReturnObjectToPool(wand.Get());
        wand = {};
    }
    // Without an exit point the target is the visitor's own place: the tween still lasts exitTime
    // and still ends in Finish.
    const platform::Vector3 to = completePos ? completePos->position() : visitor.transform().position();
    RidePath::Face(visitor.transform(), to, true, &visitor);
    visitor.SetAnim(AnimState::isWalking);
    if (visitor._visitorUI) {
        visitor._visitorUI->ExcitedEmotion();
    }
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<PhotoZone> self = this;
    auto handle = std::make_shared<platform::Sequence>(platform::Tweens::Sequence());
    handle->Append(
        platform::Tweens::DOMove(visitor.transform(), to, exitTime).SetEase(platform::Ease::Linear));
    handle->OnUpdate([handle, rider] {
        if (!rider || rider->isTrfMoveStop) {
            handle->Kill();
        }
    });
    handle->OnComplete([self, rider] {
        if (self && rider) {
            self->Finish(*rider);
        }
    });
    handle->SetLink(&visitor, platform::LinkBehaviour::KillOnDisable);
    // Stored for the check at the top, which needs to see this walk as playing.
    exitSequence = *handle;
    if (player) {
        player->SetAnim(PlayerAnim::isIdle);
    }
    // Undoes the PlayerMove(false) of Entrance as the visitor starts to leave; the avatar does not
    // wait for the walk to end.
    Player::PlayerMove(true);
}

// The visitor is put back on the nav mesh before NextOrder, so that it is on foot again when it
// gets its next goal. The status and isPlay are reset after that.
void PhotoZone::Finish(VisitorUnit& visitor) {
    building->LeaveVisitor(visitor);
    if (visitor.navmodifier) {
        visitor.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
    }
    RidePath::BackOnFoot(visitor, visitor.transform().position());
    if (photozoneWorker) {
        // Rewinds the camera clip to its start before switching to the idle state.
        photozoneWorker->Play(animPlayKey, 0, 0.0f);
        photozoneWorker->Play(animStopKey);
    }
    // Also drops references whose visitor is gone, so they do not pile up over many visits.
    std::erase_if(ending_, [&visitor](const auto& rider) { return !rider || rider.Get() == &visitor; });
    visitor.NextOrder();
    attraction->attractionStatus_ = Status::Entrance;
    building->isPlay = false;
    std::erase_if(attraction->Visitors, [&visitor](const auto& rider) { return rider.Get() == &visitor; });
}

// After a short delay the active supporters turn to the pad, where the avatar takes the picture.
platform::Routine PhotoZone::SupporterOn(bool /*onOff*/) {
    co_await platform::WaitSeconds{kSupporterDelay};
    for (const auto& figure : supporter) {
        if (!figure || !figure->gameObject().activeSelf()) {
            continue;
        }
        RidePath::Face(*figure, PadPosition(), true, this);
        if (auto* animator = figure->gameObject().GetComponent<platform::Animator>()) {
            // Enabled before Play, since a disabled animator would not run the clip.
            animator->set_enabled(true);
            animator->Play("waving");
        }
    }
}

// This and the methods below pass the call on to the attraction found in Start. Without one they
// do nothing or answer with null, 0 or Entrance.
void PhotoZone::BringVisitor(bool preview) {
    if (attraction) {
        attraction->BringVisitor(preview);
    }
}

void PhotoZone::ReturnVisitor(bool preview) {
    if (attraction) {
        attraction->ReturnVisitor(preview);
    }
}

platform::Animator* PhotoZone::SearchAnim(int level, int index) {
    return attraction ? attraction->SearchAnim(level, index) : nullptr;
}

int PhotoZone::MaximumPeople(int level) const {
    return attraction ? attraction->MaximumPeople(level) : 0;
}

FacilityAttraction::Status PhotoZone::attractionStatus() const {
    return attraction ? attraction->attractionStatus_ : Status::Entrance;
}

int PhotoZone::RiderCount() const {
    return attraction ? attraction->RiderCount() : 0;
}

// Building, attraction and player are not stored here because Start looks them up, and the wand
// comes from the pool during a visit.
void PhotoZone::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("photozoneWorker", photozoneWorker);
    visitor.Field("completePos", completePos);
    visitor.Field("uiTimer", uiTimer);
    visitor.Field("uiObj", uiObj);
    visitor.Field("gaugeImage", gaugeImage);
    visitor.Field("propKey", propKey);
    visitor.Field("animPlayKey", animPlayKey);
    visitor.Field("animStopKey", animStopKey);
    visitor.Field("supporter", supporter);
    visitor.Field("entranceTime", entranceTime);
    visitor.Field("exitTime", exitTime);
}

}  // namespace TALMERIX

/*
 * Lets riders off as their seat enters the volume. The trigger hands the seat to Exit, which looks
 * for a visitor below it first and for the avatar second, takes the one found off and reports it
 * through LoopAttractionEnd. With a multiVisitor, ExitVisitor is started on each entry, even when
 * the seat was empty.
 */
#include "game/park/rides/OnTriggerEndBox.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"
#include "game/park/rides/Attraction_Type2.h"
#include "game/park/rides/Attraction_Type2_MultiVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {
using Player = TALMERIX::Component::Players::Player;
using Attraction::RidePath;
}  // namespace

void OnTriggerEndBox::OnTriggerEnter(platform::Collider& other) {
    currentSeatPoint = &other.transform();
    Exit(other.transform());
    if (multiVisitor) {
        multiVisitor->StartCoroutine(multiVisitor->ExitVisitor());
    }
}

void OnTriggerEndBox::OnTriggerExit(platform::Collider& /*other*/) {
    currentSeatPoint = {};
}

void OnTriggerEndBox::Exit(platform::Transform& seat) {
    if (seat.childCount() == 0 || !attraction || !building) {
        return;
    }
    auto* visitor = seat.gameObject().GetComponentInChildren<VisitorUnit>();
    if (!visitor) {
        Player* avatar = Player::Existing();
        // Only the seat the avatar sits on lets it off.
        if (building->isPlayerRiding && avatar && avatar->transform().IsChildOf(seat)) {
            // Cleared before the avatar is let off, so another seat entering the volume finds no
            // avatar to take off.
            building->isPlayerRiding = false;
            RidePath::Alight(avatar->transform(), nullptr);
            attraction->LoopAttractionEnd(*avatar);
        }
        return;
    }
    // The visitor held as the ride's waitVisitor keeps its seat when it passes through.
    if (visitor == attraction->waitVisitor.Get()) {
        return;
    }
    RidePath::Alight(visitor->transform(),
                     visitor->_visitorSpawner ? &visitor->_visitorSpawner->transform() : nullptr);
    attraction->LoopAttractionEnd(*visitor);
}

}  // namespace TALMERIX

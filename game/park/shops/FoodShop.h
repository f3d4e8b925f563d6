#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX {
class SnackShop;
}
namespace TALMERIX::Component::Stackable {
class Trashes;
}
namespace TALMERIX::Component::Worker {
class ServeWorker;
}

// The pick-up pad in front of a snack counter: whoever stands on it gets the newest food every half
// second.
class FoodShop : public platform::Behaviour {
public:
    // Where a serving worker stands and faces when it fetches food.
    platform::Ref<platform::Transform> PickupTablePoint;
    // The counter served by this pad.
    platform::Ref<TALMERIX::SnackShop> snackShop;
    // Seconds towards the next hand-over; shared by everyone on the pad.
    float time = 0.0f;
    // Seconds between two hand-overs.
    float createSpanNPicupSpan = 0.5f;

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void GiveToAvatar();
    // A server fetching this counter's food gets one while the open orders want more.
    void GiveToWorker(TALMERIX::Component::Worker::ServeWorker* worker);
    // Once the half second is up: the newest food not handed out yet, marked carried; none otherwise.
    TALMERIX::Component::Stackable::Trashes* HandOver(platform::Vector3 receiver);
};

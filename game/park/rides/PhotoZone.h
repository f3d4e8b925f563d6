#pragma once

#include <string>
#include <vector>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/animation/Animator.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}
namespace TALMERIX::Component::Players {
class Player;
}
namespace TALMERIX::Attraction {
class Attraction_Type4;
}

namespace TALMERIX {

// The photo zone: a visitor walks to the spot and poses while the avatar, at the serve pad, takes its
// picture; the camera's animation fires the flash and ends the visit, and the visitor walks off to its
// next facility. The towel-ride component on the same building holds the spot, the visitor and the status.
class PhotoZone : public platform::Behaviour, public FacilityAttraction {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Player = TALMERIX::Component::Players::Player;

    // Seconds a visit may run past the camera clip before it is ended without the clip's exit.
    static constexpr float kExitMargin = 2.0f;

    platform::Ref<platform::GameObject> wand;
    platform::Ref<Building> building;
    platform::Ref<Attraction::Attraction_Type4> attraction;
    platform::Ref<platform::Animator> photozoneWorker;
    platform::Ref<platform::Transform> completePos;
    float uiTimer = 2.0f;
    platform::Ref<platform::GameObject> uiObj;
    platform::Ref<platform::Image> gaugeImage;
    std::string propKey = "Wand";
    platform::Ref<Player> player;
    platform::Ref<platform::Transform> playerTrf;
    std::string animPlayKey = "PhotoZone_Play";
    std::string animStopKey = "PhotoZone_Idle";
    std::vector<platform::Ref<platform::Transform>> supporter;
    float entranceTime = 1.0f;
    float exitTime = 1.0f;
    platform::Sequence exitSequence;

    void Start() override;

    // A served visitor walks to the spot.
    void Entrance(VisitorUnit& visitor) override;
    // The visitor's visit is over: it walks off.
    void Exit(VisitorUnit& visitor) override;
    // The camera's exit event: the visitor being photographed ends its visit.
    void ExitVisitors();
    // The supporters turn to the camera and wave.
    platform::Routine SupporterOn(bool onOff);
    // The wand prop into `parent`.
    void CreateWand(platform::Transform& parent);

    Kind AttractionKind() const override { return Kind::PhotoZone; }
    bool IsServeBlocked() const override;
    void BringVisitor(bool preview) override;
    void ReturnVisitor(bool preview) override;
    platform::Animator* SearchAnim(int level, int index) override;
    int MaximumPeople(int level) const override;
    Status attractionStatus() const override;
    int RiderCount() const override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Visitors whose visit has been ended and who walk off.
    std::vector<platform::Ref<VisitorUnit>> ending_;

    platform::Transform* Spot();
    platform::Vector3 PadPosition() const;
    // The avatar is taken over: the main plaza's boost offer starts its button check and hides its
    // canvas.
    static void HidePlazaOffer();
    void Play(VisitorUnit& visitor);
    void CameraStep(VisitorUnit& visitor);
    void Pose(VisitorUnit& visitor);
    void Finish(VisitorUnit& visitor);
    bool Ending(const VisitorUnit& visitor) const;
};

}  // namespace TALMERIX

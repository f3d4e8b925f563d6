#pragma once

#include <optional>

#include "game/characters/visitors/Emotion.h"
#include "game/characters/visitors/IconType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {
class SnackShopTable;
}
namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// A visitor's speech bubble: one icon at a time, popped in and facing the camera, and the short timed
// routines that show how the visitor feels. The routines share one cancellation source and coordinate
// only through `currentEmotion`.
class VisitorUI : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The bubble's picture.
    platform::Ref<platform::Image> iconImg;
    // The bubble's world-space canvas; showing the bubble activates its object.
    platform::Ref<platform::Canvas> canvas;
    // Cancels the running timed routines; made by the first routine that needs one.
    std::optional<platform::CancellationTokenSource> CancelToken;
    // The camera-facing routine.
    platform::RoutineHandle camCo;
    // What the visitor feels now; the facilities write it too.
    Emotion currentEmotion = Emotion::Null;

    void Awake() override;
    void OnDisable() override;

    // Shows or hides the bubble; nothing while the bubble's object is inactive.
    void IconOnOff(bool isOn);
    // Sets the picture of `type` and shows the bubble.
    void SetIcon(IconType type);
    // A wait: waiting, then bored after 3 s and angry 12 s later while `building` neglects the visitor.
    void AngryEmotion(Building& building);
    // Served: happy for 2 s.
    void HappyEmotion();
    // Out of a ride: excited for 3 s, only while the visitor is being served or riding.
    void ExcitedEmotion();
    // Frightened for 2 s, then back to what it felt.
    void SurpriseEmotion();
    // Seated at seat `index` of `table`: hungry from 3 s on until the table has its food.
    void HungryEmotion(TALMERIX::SnackShopTable& table, int index);
    // Waiting for the dancing mascot; the emotion stays as it is.
    void WaitingMascotEmotion();
    // Ends every timed routine of the bubble.
    void Cancel();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;
    platform::CancellationToken Token();
    platform::Routine FaceCamera();
    platform::Task<void> Waiting(platform::Ref<Building> building, platform::CancellationToken token);
    platform::Task<void> Happy(platform::CancellationToken token);
    platform::Task<void> Excited(platform::CancellationToken token);
    platform::Task<void> Scared(platform::CancellationToken token);
    platform::Task<void> Hungry(platform::Ref<TALMERIX::SnackShopTable> table, int index,
                                platform::CancellationToken token);
    // The waiting visitor is left alone by `building`.
    static bool IsNeglected(const Building& building);
    // The bored or angry picture, or the camera at the photo zone.
    static IconType WaitIcon(const Building& building, IconType elsewhere);
};

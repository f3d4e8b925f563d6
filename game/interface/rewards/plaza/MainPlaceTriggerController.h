#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/layout/Canvas.h"

class MainPlaceRVHandler;

// The plaza's trigger volume: the avatar walking in pops the boost's canvas up (unless a boost or its
// cool-down runs), walking out shrinks it away.
class MainPlaceTriggerController : public platform::Behaviour {
public:
    platform::Ref<MainPlaceRVHandler> RVHandler;
    platform::Ref<platform::Canvas> rvCanvas;
    // The running scale tween.
    platform::Tween scaleTween;
    // The canvas's shown scale: a world-space canvas is tiny in world units.
    platform::Vector3 maxScale{0.0065f, 0.0065f, 0.0065f};

    // Shows the canvas with a bounce from nothing, or shrinks it away and then disables it.
    void CanvasTurnOn(bool turnOn);

    // The canvas's event camera is the main camera.
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

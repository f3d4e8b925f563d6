#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/widgets/Image.h"

// The map's water-wave intro, which reveals the map's contents through its animation events.
class MapIntro : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> animator;
    // The wave picture.
    platform::Ref<platform::Image> introImage;
    // The transform whose object the intro reveals.
    platform::Ref<platform::Transform> parentTrf;

    // Keeps the transform to reveal and plays the intro.
    void Init(platform::Transform* parent);
    // Shows the wave and plays "WaterWave_birth".
    void Play();
    // Animation event: the contents appear.
    void ShowContents();
    // Animation event: the wave is gone.
    void Hide();

    void Serialize(platform::FieldVisitor& visitor) override;
};

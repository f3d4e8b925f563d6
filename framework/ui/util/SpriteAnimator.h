#pragma once

#include "framework/ui/util/SpriteImport.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::Util {

// Plays its sprite list frame by frame on an image, one sprite per interval of game time, once or looping.
class SpriteAnimator : public SpriteImport {
public:
    // Give the image each sprite's native size.
    bool m_SetNativeSize = false;
    // Start again at the first sprite after the last.
    bool m_Loop = false;
    // Play when enabled.
    bool playOnAwake = false;
    // Where the sprites show; nothing shows without it.
    platform::Ref<platform::Image> m_Image;
    // Seconds each sprite shows.
    float m_Interval = 0.0f;

    // Stops the animation that runs and starts it again from the first sprite.
    void Play(bool inLoop);

    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The frames of the animation.
    platform::Routine Co_Play(bool inLoop);
    // Shows sprite `index` on the image.
    void Show(std::size_t index);

    platform::RoutineHandle _coPlay;
};

}  // namespace Orrivane::Util

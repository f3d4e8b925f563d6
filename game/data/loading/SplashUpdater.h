#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace TALMERIX::SplashScene {

// Fades the splash in over about half a second, holds it for a second and fades it out again.
class SplashUpdater : public platform::Behaviour {
public:
    // The canvas group whose alpha shows the splash.
    platform::Ref<platform::CanvasGroup> group;
    // Raised once the splash has faded out; its listeners are bound in the scene.
    platform::Event<> onSplashFinished;
    // True once the splash has faded out.
    bool SplashEnd = false;

    // Starts the fade.
    void Start() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // In, hold, out, then the end mark and the event. Without a group there is nothing to fade, and the
    // splash ends at once so that what waits for it goes on.
    platform::Routine Fade();
};

}  // namespace TALMERIX::SplashScene

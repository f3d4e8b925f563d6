/*
 * Runs the splash as one coroutine that Start launches: the alpha climbs to 1, rests, and falls to
 * 0. SplashEnd is set before the event is raised, so a listener that reads the mark already finds
 * it true.
 */
#include "game/data/loading/SplashUpdater.h"

#include "game/data/vocabulary/SceneReference.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX::SplashScene {

namespace {

// Alpha per second of each fade.
constexpr float kFadeSpeed = 2.0f;
// Seconds of game time the splash stays fully shown.
constexpr float kHoldSeconds = 1.0f;

}  // namespace

void SplashUpdater::Start() {
    StartCoroutine(Fade());
}

void SplashUpdater::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("group", group);
    visitor.Field("onSplashFinished", onSplashFinished);
    visitor.Field("SplashEnd", SplashEnd);
}

platform::Routine SplashUpdater::Fade() {
    if (SceneReference::Get(group, *this, "group") != nullptr) {
        // The group is tested again after every wait, because it may be destroyed while the
        // routine sleeps; the fade then stops and the closing steps still run.
        while (group && group->alpha() < 1.0f) {
            group->set_alpha(group->alpha() + kFadeSpeed * platform::Time::deltaTime());
            co_await platform::NextFrame{};
        }
        co_await platform::WaitSeconds{kHoldSeconds};
        while (group && group->alpha() > 0.0f) {
            group->set_alpha(group->alpha() - kFadeSpeed * platform::Time::deltaTime());
            co_await platform::NextFrame{};
        }
    }
    SplashEnd = true;
    onSplashFinished.Invoke();
}

}  // namespace TALMERIX::SplashScene

#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class Engine;
class Object;

// The tweens of one engine that play on their own (nested ones play inside their sequence). It steps
// them once a frame in the engine's tween phase, in the order they were made; tweens made during the step
// first move in the next frame. Killed tweens leave the list at the end of a step.
class TweenManager {
private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;
    // The shakes' random jolts, seeded the same for every engine so that runs repeat.
    std::mt19937 random_;
    // The room last asked for; nothing is reserved until then.
    int tweensCapacity_ = 0;
    int sequencesCapacity_ = 0;
    // The scene manager's listener that calls DropSceneOwned.
    int sceneUnloaded_ = 0;

public:
    // A manager that steps in `engine`'s tween phase; the engine makes it (Engine::system).
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // The current engine's manager, made on first use.
    static TweenManager& Current();

    // Takes on a new tween.
    void Add(std::shared_ptr<TweenCore> tween);
    // One frame: every live tween moves by the seconds of its clock.
    void Update(float scaledSeconds, float unscaledSeconds);
    // Kills the tweens for which `match` holds (completing them first when `complete`); answers how many.
    int Kill(const std::function<bool(const TweenCore&)>& match, bool complete);
    // How many tweens that play on their own and are not killed `match` holds for.
    int Count(const std::function<bool(const TweenCore&)>& match) const;
    // Ends, without calls, every tween with neither target nor owner: those belong to the scene that is
    // being replaced (the scene manager calls it at each load, once the old scene's objects are gone).
    void DropSceneOwned();
    // Room for this many tweens and sequences before the lists grow.
    void SetCapacity(int tweens, int sequences);
    // The room for tweens last asked for.
    int tweensCapacity() const { return tweensCapacity_; }
    // The room for sequences last asked for.
    int sequencesCapacity() const { return sequencesCapacity_; }
    // The source of the shakes' jolts.
    std::mt19937& random() { return random_; }

private:
    void TakeAdded();
    void DropDead();
};

}  // namespace platform

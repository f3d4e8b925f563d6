/*
 * Advances the tweens that play on their own once per engine frame. New ones wait in added_ until
 * the next Update, so a callback that creates a tween does not alter the list being stepped.
 * Killing only marks a tween; DropDead erases it after the walk, which keeps the indices valid.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"

namespace platform {

TweenManager::TweenManager(Engine& engine) {
    engine.AddStep(EnginePhase::Tween, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    sceneUnloaded_ = SceneManager::AddSceneUnloaded([this](Scene&) { DropSceneOwned(); });
}

TweenManager::~TweenManager() {
    // The listener captures `this`, so it must not outlive the manager.
    SceneManager::RemoveSceneListener(sceneUnloaded_);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().system<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    added_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledSeconds, float unscaledSeconds) {
    TakeAdded();
    // By index: callbacks may kill tweens or make new ones (which wait in added_), never erase here.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A tween may join a sequence after it was added here; stepping it too would move it
        // twice.
        if (!tweens_[i]->nested()) {
            tweens_[i]->Advance(scaledSeconds, unscaledSeconds);
        }
    }
    DropDead();
}

void TweenManager::TakeAdded() {
    for (auto& tween : added_) {
        tweens_.push_back(std::move(tween));
    }
    added_.clear();
}

void TweenManager::DropDead() {
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed() || tween->nested(); });
}

int TweenManager::Kill(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int killed = 0;
    // Both lists, by index: a kill's callbacks may make tweens.
    for (auto* list : {&tweens_, &added_}) {
        for (size_t i = 0; i < list->size(); ++i) {
            // Holds its own pointer, since a callback that adds a tween may reallocate added_. As
            // size() is read afresh, matching tweens made by such callbacks are killed and counted
            // too.
            const std::shared_ptr<TweenCore> tween = (*list)[i];
            if (!tween->killed() && !tween->nested() && match(*tween)) {
                tween->Kill(complete);
                ++killed;
            }
        }
    }
    return killed;
}

// Completed tweens that were not auto-killed still count.
int TweenManager::Count(const std::function<bool(const TweenCore&)>& match) const {
    const auto live = [&match](const auto& tween) {
        return !tween->killed() && !tween->nested() && match(*tween);
    };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(added_.begin(), added_.end(), live));
}

void TweenManager::DropSceneOwned() {
    for (auto* list : {&tweens_, &added_}) {
        for (const std::shared_ptr<TweenCore>& tween : *list) {
            // Tweens with a target or link are left to their own owner check. Drop makes no calls,
            // so the lists cannot change during this walk.
            if (!tween->nested() && tween->settings.target.IsUnset() && tween->settings.link.IsUnset()) {
                tween->Drop();
            }
        }
    }
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    tweensCapacity_ = std::max(tweens, 0);
    sequencesCapacity_ = std::max(sequences, 0);
    // Sequences play on their own like tweens, so both share the lists.
    const auto room = static_cast<size_t>(tweensCapacity_ + sequencesCapacity_);
    tweens_.reserve(room);
    added_.reserve(room);
}

}  // namespace platform

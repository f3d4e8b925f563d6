/*
 * Forwards object queries to the game object, so the component must be attached first, and hands
 * out cancellation tokens whose sources are made on first request. `Destroyed` cancels both kinds,
 * `Disabled` only the current spell's.
 */
#include "platform/core/objects/Component.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/CancellationTokenSource.h"

namespace platform {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!destroySource_) {
        destroySource_ = std::make_unique<CancellationTokenSource>();
        // After destruction `Destroyed` will not run again to cancel a source made this late, so
        // it is cancelled at once.
        if (!IsAlive()) {
            destroySource_->Cancel();
        }
    }
    return destroySource_->Token();
}

CancellationToken Component::GetCancellationTokenOnDisable() {
    const Behaviour* behaviour = AsBehaviour();
    const bool takingPart = IsAlive() && (behaviour != nullptr ? behaviour->isActiveAndEnabled()
                                                               : gameObject_->activeInHierarchy());
    if (!takingPart) {
        // A local source leaves `disableSource_` untouched, so the next spell starts with a fresh
        // one.
        CancellationTokenSource ended;
        ended.Cancel();
        return ended.Token();
    }
    if (!disableSource_) {
        disableSource_ = std::make_unique<CancellationTokenSource>();
    }
    return disableSource_->Token();
}

void Component::Serialize(FieldVisitor& /*visitor*/) {}

void Component::Destroyed() {
    OnComponentDestroyed();
    // Marked before the cancels, so their callbacks find the component dead and any token they ask
    // for is already cancelled.
    MarkDestroyed();
    Disabled();
    if (destroySource_) {
        destroySource_->Cancel();
    }
}

void Component::Disabled() {
    // Taken out first: a callback that asks again gets the next spell's token, not this one.
    if (std::unique_ptr<CancellationTokenSource> source = std::move(disableSource_)) {
        source->Cancel();
    }
}

}  // namespace platform

#include "platform/core/objects/Component.h"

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
        if (!IsAlive()) {
            destroySource_->Cancel();
        }
    }
    return destroySource_->Token();
}

void Component::Serialize(FieldVisitor& /*visitor*/) {}

void Component::Destroyed() {
    OnComponentDestroyed();
    MarkDestroyed();
    if (destroySource_) {
        destroySource_->Cancel();
    }
}

}  // namespace platform

/*
 * Numbers objects from 1 upwards and marks their shared liveness record dead on destruction.
 */
#include "platform/core/Object.h"

namespace platform {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace platform

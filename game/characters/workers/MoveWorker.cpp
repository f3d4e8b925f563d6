#include "game/characters/workers/MoveWorker.h"

#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Component::Worker {

void MoveWorker::Awake() {
    _rigidbody = gameObject().GetComponent<platform::Rigidbody>();
}

}  // namespace TALMERIX::Component::Worker

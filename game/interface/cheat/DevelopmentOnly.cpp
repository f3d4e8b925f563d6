/*
 * Lets a developer tool live in development builds and otherwise destroys its whole game object,
 * so callers must stop their set-up on false.
 */
#include "game/interface/cheat/DevelopmentOnly.h"

#include "framework/app/BuildSetting.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Cheats {

bool DevelopmentOnly::Keep(platform::Component& tool) {
    if (Orrivane::BuildTools::BuildSetting::IS_DEV()) {
        return true;
    }
    platform::Object::Destroy(&tool.gameObject());
    return false;
}

}  // namespace TALMERIX::Cheats

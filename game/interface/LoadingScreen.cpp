/*
 * Plays the curtain's two animations and passes their events on: arrival raises
 * Loading::isAnimStart, and the end of leaving returns the curtain to the pool.
 */
#include "game/interface/LoadingScreen.h"

#include "game/data/pools/ObjectPool.h"
#include "game/interface/Loading.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

void LoadingScreen::Awake() {
    anim = gameObject().GetComponent<platform::Animator>();
}

void LoadingScreen::Set(LoadingState state) {
    if (anim) {
        // The enum's registered member name completes the animation name, so the two must be
        // renamed together.
        anim->Play("LoadingScreen_" + platform::Enum<LoadingState>::Name(state));
    }
}

void LoadingScreen::BirthStartAnim() {
    Loading::isAnimStart = true;
}

void LoadingScreen::EndDeathAnim() {
    ObjectPool::Instance().ReturnLoadingObjectToPool();
}

void LoadingScreen::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("progressBar", progressBar);
}

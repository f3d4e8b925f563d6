/*
 * Plays one walk through the door of a booted Stage1 as six steps in order. Each step answers 0
 * for success or its own number from 1 to 6, and the texts given to the failure message stand in
 * that same order. The helpers look the door up on every call and dereference it unchecked, so
 * they need a loaded scene that holds one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/park/doors/Door.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

TALMERIX::Door& TheDoor() {
    return *platform::Object::FindObjectOfType<TALMERIX::Door>();
}

// Folds the angle into a signed one around the closed pose: 359.8 reads as -0.2, so a door resting
// a hair below zero still passes the 0.5 degree checks.
float Swing() {
    const float y = TheDoor().transform().localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

bool Open() {
    return TheDoor().gameObject().layer() == platform::LayerMask::NameToLayer("DoorOpen");
}

class DoorPlay : public testing_support::GameTest {};

// The player walks up to the door beside the start from its front side and on through it: the door
// swings away from the avatar while it passes and closes once the avatar has walked on.
TEST_F(DoorPlay, TheDoorOpensForTheAvatarAndClosesBehindIt) {
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine&) { return !Open() && std::abs(Swing()) < 0.5f ? 0 : 2; },
        [](platform::Engine& engine) {
            const platform::Vector3 door = TheDoor().transform().position();
            if (!testing_support::WalkTo(engine, door + platform::Vector3{0.0f, 0.0f, 2.5f})) {
                return 3;
            }
            bool swung = false;
            // The callback latches the sight of the open door within 1 degree of 120, so it still
            // counts if the door has moved on before the walk ends.
            const bool through = testing_support::WalkTo(
                engine, door + platform::Vector3{0.0f, 0.0f, -3.0f},
                [&swung] { swung = swung || (Open() && std::abs(Swing() - 120.0f) < 1.0f); });
            return through && swung ? 0 : 4;
        },
        [](platform::Engine& engine) { return engine.RunUntil(60, [] { return !Open(); }) ? 0 : 5; },
        [](platform::Engine& engine) {
            // The step before waits for the layer alone; this half second leaves the leaf time to
            // turn back.
            engine.RunFor(0.5);
            return std::abs(Swing()) < 0.5f ? 0 : 6;
        },
    });
    EXPECT_EQ(step, 0) << FailedWait(
        step,
        {"Stage1 to become playable", "the door to stand closed", "the avatar to walk up to the door's front",
         "the door to swing open, away from the avatar, as it walks through",
         "the door to close once the avatar has walked on", "the door to turn back to its closed pose"});
}

}  // namespace

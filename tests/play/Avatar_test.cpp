#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/Trashes.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/pools/ObjectPool.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "platform/core/input/Input.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::Players::Player;

// Where the HUD joystick sits on the 1080 x 1920 screen, and a drag that pushes it straight up.
constexpr platform::Vector2 kStick{540.0f, 360.0f};
constexpr platform::Vector2 kStickUp{540.0f, 480.0f};

// What each failed step of a run waited for.
enum Step {
    kPlayed = 0,
    kBoot,
    kWalk,
    kFacing,
    kStopped,
    kPickUps,
    kFrozen,
    kFreed,
};
constexpr std::array<const char*, 8> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "the avatar to walk 2 m up the screen in about a second",
    "the avatar to face the way it walks",
    "the avatar to stand still after the release",
    "eight cups on the column and the full-stack icon",
    "a frozen joystick to leave the avatar where it stood",
    "a freed joystick to walk the avatar again",
};

// The player's finger pushes the stick up for `seconds` and lets go.
void Drag(platform::Engine& engine, float seconds) {
    platform::Input::PointerDown(kStick);
    engine.RunFrames(2);
    platform::Input::PointerMove(kStickUp);
    engine.RunFrames(static_cast<int>(seconds * 60.0f));
    platform::Input::PointerUp(kStickUp);
    engine.RunFrames(2);
}

// A cup lying on the ground, as a visitor drops one.
void DropCup(platform::Vector3 where) {
    platform::GameObject* cup = ObjectPool::Instance().GetObjectFromPool("Trash");
    cup->SetActive(true);
    cup->transform().set_position(where);
    auto* item = cup->GetComponent<TALMERIX::Component::Stackable::Trashes>();
    item->set_trashType(TrashType::Cup);
    item->Init();
    item->_meshRenderer.at(static_cast<std::size_t>(TrashType::Cup))->gameObject().SetActive(true);
}

int Walk(platform::Engine& engine) {
    Player& avatar = Player::Instance();
    const platform::Vector3 start = avatar.transform().position();
    Drag(engine, 1.0f);
    const platform::Vector3 walked = avatar.transform().position() - start;
    // The camera looks along +z, so up on the stick walks +z at the avatar's speed of 2.
    if (std::abs(walked.x) > 0.05f || walked.z < 1.7f || walked.z > 2.3f) {
        return kWalk;
    }
    if (platform::Vector3::Dot(avatar.transform().forward(), platform::Vector3::forward()) < 0.99f) {
        return kFacing;
    }
    const platform::Vector3 released = avatar.transform().position();
    engine.RunFrames(30);
    return (avatar.transform().position() - released).magnitude() < 0.05f ? kPlayed : kStopped;
}

int PickUps(platform::Engine& engine) {
    Player& avatar = Player::Instance();
    const platform::Vector3 at = avatar.transform().position();
    for (int i = 0; i < 9; ++i) {
        DropCup(at + platform::Vector3(0.0f, 0.0f, 0.6f + 0.4f * static_cast<float>(i)));
    }
    Drag(engine, 2.5f);
    engine.RunFrames(30);
    const bool iconShown = avatar._canvas->iconImg->gameObject().activeSelf();
    return avatar.GetObjectCount() == 8 && iconShown && avatar.objShaker->objHolder->childCount() == 8
               ? kPlayed
               : kPickUps;
}

int FreezeAndFree(platform::Engine& engine) {
    Player& avatar = Player::Instance();
    Player::PlayerMove(false);
    engine.RunFrames(2);
    const platform::Vector3 frozen = avatar.transform().position();
    Drag(engine, 0.5f);
    if ((avatar.transform().position() - frozen).magnitude() > 0.05f) {
        return kFrozen;
    }
    Player::PlayerMove(true);
    engine.RunFrames(2);
    Drag(engine, 0.5f);
    return (avatar.transform().position() - frozen).magnitude() > 0.5f ? kPlayed : kFreed;
}

class AvatarPlay : public testing_support::GameTest {};

// The player drags the HUD joystick up: the avatar walks up the screen, turns that way and stops when the
// finger lifts; walking over dropped cups stacks eight of them and shows the full icon; a screen that
// freezes the avatar holds it until it is freed.
TEST_F(AvatarPlay, TheJoystickWalksTheAvatarOverTheParkAndItsStackFills) {
    const int step = RunSteps(
        {[](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? kPlayed : kBoot; },
         Walk, PickUps, FreezeAndFree});
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace

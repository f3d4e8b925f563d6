#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::LinkBehaviour;
using platform::Tweens;
using platform::Vector3;

class TweenOwnershipTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> called;

    std::function<void()> Note(std::string what) {
        return [this, what] { called.push_back(what); };
    }
};

// A sequence that moves a car and then rings a bell: the car is destroyed half way, and neither the bell
// nor the sequence's end is heard.
TEST_F(TweenOwnershipTest, ASequenceEndsSilentlyWhenANestedTargetDies) {
    GameObject* car = GameObject::Create("Car");
    platform::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::DOMove(car->transform(), Vector3(4, 0, 0), 1.0f))
        .AppendCallback(Note("bell"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    engine().RunFor(0.5);
    platform::Object::Destroy(car);
    engine().RunFor(1.0);
    EXPECT_TRUE(called.empty());
    EXPECT_FALSE(sequence.IsActive());
}

// Work with no owner belongs to the stage; work linked to a survivor outlives the load.
TEST_F(TweenOwnershipTest, UnownedWorkEndsWithTheSceneAndASurvivorsGoesOn) {
    WriteAsset("Scenes/Next.json", R"({"objects": []})");
    GameObject* keeper = GameObject::Create("Keeper");
    platform::SceneManager::DontDestroyOnLoad(*keeper);
    Tweens::DelayedCall(0.5f, Note("stage call"), false);
    Tweens::DelayedCall(0.5f, Note("keeper call"), false).SetLink(keeper);
    platform::SceneManager::LoadSceneAsync("Next");
    engine().RunFrames(1);
    Tweens::DelayedCall(0.5f, Note("next stage call"), false);
    engine().RunFor(1.0);
    EXPECT_EQ(called, (std::vector<std::string>{"keeper call", "next stage call"}));
}

// A link ends a tween on deactivation only where asked; a deactivated object is still alive.
TEST_F(TweenOwnershipTest, DeactivationEndsOnlyTheTweensThatAskForIt) {
    GameObject* seat = GameObject::Create("Seat");
    Tweens::DelayedCall(0.5f, Note("on destroy"), false).SetLink(seat);
    Tweens::DelayedCall(0.5f, Note("on disable"), false).SetLink(seat, LinkBehaviour::KillOnDisable);
    engine().RunFrames(1);
    seat->SetActive(false);
    engine().RunFor(1.0);
    EXPECT_EQ(called, std::vector<std::string>{"on destroy"});
}

}  // namespace

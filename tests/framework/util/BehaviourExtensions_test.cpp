/*
 * Checks helper functions that delay callbacks, replace running coroutines, reschedule calls made
 * by name and show or hide a canvas group. The tests work on one host component and move time with
 * engine ticks, then look at counters or at coroutine handles. A copied handle keeps referring to
 * the routine it was taken from, which is how a replaced routine is seen to have stopped.
 */
#include "framework/util/BehaviourExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using BX = BehaviourExtensions;

// Counts the named calls it receives.
class Bell : public BehaviourBase {
public:
    int rings = 0;
    int chimes = 0;
    void Ring() { ++rings; }
    void Chime() { ++chimes; }
};

class BehaviourExtensionsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = platform::GameObject::Create("Host")->AddComponent<BehaviourBase>();
    }
    // Never finishes by itself, so a handle that is no longer running proves that the routine was
    // stopped.
    static platform::Routine Forever() {
        for (;;) {
            co_await platform::NextFrame{};
        }
    }
    BehaviourBase* host = nullptr;
};

TEST_F(BehaviourExtensionsTest, InvokeCallsInTheNextFrame) {
    int calls = 0;
    BX::Invoke(host, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine().Tick();
    EXPECT_EQ(calls, 1);
    // An empty callback is accepted and the tick passes without a call, whereas a null host is
    // refused with an exception.
    BX::Invoke(host, BX::Callback{});
    engine().Tick();
    EXPECT_THROW(BX::Invoke(nullptr, [] {}), std::invalid_argument);
}

TEST_F(BehaviourExtensionsTest, InvokeAfterANestedRoutineOrAWait) {
    int calls = 0;
    BX::Invoke(host, platform::WaitSeconds(0.5f), [&calls] { ++calls; });
    // Twenty frames are 0.33 s, before the 0.5 s are over; 35 frames are 0.58 s, after them.
    engine().RunFrames(20);
    EXPECT_EQ(calls, 0);
    engine().RunFrames(15);
    EXPECT_EQ(calls, 1);
    auto twoFrames = []() -> platform::Routine {
        co_await platform::NextFrame{};
        co_await platform::NextFrame{};
    };
    BX::Invoke(host, twoFrames(), [&calls] { ++calls; });
    engine().Tick();
    EXPECT_EQ(calls, 1);
    // The callback runs in the same tick in which the nested routine ends, without a further frame
    // of delay.
    engine().Tick();
    EXPECT_EQ(calls, 2);
}

TEST_F(BehaviourExtensionsTest, SwapAndReleaseKeepOneRoutineInTheSlot) {
    platform::RoutineHandle slot;
    BX::SwapCoroutine(host, slot, Forever());
    // The slot is overwritten by the next swap, so the copy is what still reaches the first
    // routine.
    const platform::RoutineHandle first = slot;
    EXPECT_TRUE(first.IsRunning());
    BX::SwapCoroutine(host, slot, Forever());
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(slot.IsRunning());
    const platform::RoutineHandle second = slot;
    // Swapping in an empty routine stops the old one and leaves nothing running in the slot.
    BX::SwapCoroutine(host, slot, platform::Routine());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(slot.IsRunning());
    BX::SwapCoroutine(host, slot, Forever());
    BX::ReleaseCoroutine(host, slot);
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(BehaviourExtensionsTest, StopAllAndStartLeavesOnlyTheNewRoutine) {
    const platform::RoutineHandle old = host->StartCoroutine(Forever());
    const platform::RoutineHandle fresh = BX::StopAllAndStartCoroutine(host, Forever());
    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(BehaviourExtensionsTest, CancelAndInvokeRestartsOnlyTheNamedCall) {
    // Calls by name find their method through this registration, so it comes before the first
    // Invoke.
    platform::TypeRegistry::Register<Bell>("Tests.Util.Bell")
        .Method("Ring", &Bell::Ring)
        .Method("Chime", &Bell::Chime);
    Bell* bell = host->gameObject().AddComponent<Bell>();
    bell->Invoke("Ring", 0.3f);
    bell->Invoke("Chime", 0.3f);
    engine().RunFor(0.2);
    // Both calls were due at 0.3 s. At 0.2 s Ring alone moves to 0.5 s, so at 0.4 s Chime has run
    // and Ring has not, and at 0.6 s both have.
    BX::CancelAndInvoke(bell, "Ring", 0.3f);
    engine().RunFor(0.2);
    EXPECT_EQ(bell->chimes, 1);
    EXPECT_EQ(bell->rings, 0);
    engine().RunFor(0.2);
    EXPECT_EQ(bell->rings, 1);

    bell->InvokeRepeating("Ring", 0.1f, 0.1f);
    bell->Invoke("Chime", 0.1f);
    // Drops the repeating Ring and the pending Chime, both due 0.1 s from now, and sets Chime 0.3
    // s ahead. After 0.2 s nothing new has run; after 0.4 s Chime has run once more and Ring has
    // not.
    BX::CancelAllAndInvoke(bell, "Chime", 0.3f);
    engine().RunFor(0.2);
    EXPECT_EQ(bell->chimes, 1);
    engine().RunFor(0.2);
    EXPECT_EQ(bell->chimes, 2);
    EXPECT_EQ(bell->rings, 1);
    EXPECT_THROW(BX::CancelAndInvoke(nullptr, "Ring", 0.1f), std::invalid_argument);
}

TEST_F(BehaviourExtensionsTest, ShowAndHideSetTheWholeGroup) {
    auto* group = host->gameObject().AddComponent<platform::CanvasGroup>();
    BX::Hide(group);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
    BX::Show(group);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(group->interactable());
    // The first flag sets raycast blocking, so a group can be shown without catching the pointer.
    BX::Show(group, false, true);
    EXPECT_FALSE(group->blocksRaycasts());
}

}  // namespace
}  // namespace Orrivane::Util

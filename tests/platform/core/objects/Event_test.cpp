/*
 * Binds listeners to an event in two ways, as a target with a method name and as plain callables,
 * then invokes it and checks who ran and in what order. Most results are read from the HookCalls
 * list, which the recorder and the code listeners both append to, so it gives one order across
 * both kinds.
 */
#include "platform/core/objects/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using platform::Event;
using platform::GameObject;
using platform::PersistentListener;
using platform::Ref;
using testing::ElementsAre;
using testing_support::HookCalls;
using testing_support::Recorder;

class EventTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Recorder::Register();
        target_ = GameObject::Create("t")->AddComponent<Recorder>();
        target_->label = "t";
        // Cleared last, so nothing recorded while the target was set up gets into the lists the
        // tests compare.
        HookCalls().clear();
    }
    Recorder* target_;
};

TEST_F(EventTest, PersistentListenersRunFirstThenCodeListenersInOrder) {
    Event<> event;
    event.AddPersistentListener({Ref<platform::Object>(target_), "Ping", nullptr});
    event.AddListener([] { HookCalls().push_back("code:1"); });
    event.AddListener([] { HookCalls().push_back("code:2"); });
    event.Invoke();
    EXPECT_THAT(HookCalls(), ElementsAre("t:Ping", "code:1", "code:2"));
}

TEST_F(EventTest, RemovingCodeListenersKeepsTheBoundOnes) {
    Event<> event;
    event.AddPersistentListener({Ref<platform::Object>(target_), "Ping", nullptr});
    const int id = event.AddListener([] { HookCalls().push_back("code"); });
    event.RemoveListener(id);
    event.AddListener([] { HookCalls().push_back("other"); });
    // Drops "other", which is still registered, but not the bound Ping.
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_THAT(HookCalls(), ElementsAre("t:Ping"));
}

TEST_F(EventTest, TheEventValueIsTheArgumentWhenTheFileGivesNone) {
    Event<std::string> event;
    // A null argument lets the invoked value through; the next listener's "fixed" takes precedence
    // over it.
    event.AddPersistentListener({Ref<platform::Object>(target_), "Say", nullptr});
    event.AddPersistentListener({Ref<platform::Object>(target_), "Say", "fixed"});
    event.Invoke("dynamic");
    EXPECT_THAT(HookCalls(), ElementsAre("t:Say:dynamic", "t:Say:fixed"));
}

TEST_F(EventTest, ADestroyedTargetIsSkippedAndBoundGameObjectsCanBeSwitched) {
    Event<> event;
    GameObject* lamp = GameObject::Create("lamp");
    event.AddPersistentListener({Ref<platform::Object>(target_), "Ping", nullptr});
    event.AddPersistentListener({Ref<platform::Object>(lamp), "SetActive", false});
    // Destroys at once, so the target is already gone at Invoke without running a frame.
    platform::Object::DestroyImmediate(&target_->gameObject());
    event.Invoke();
    // Rules out only the ping, so other recorded calls do not matter here.
    EXPECT_THAT(HookCalls(), testing::Not(testing::Contains("t:Ping")));
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(EventTest, AListenerAddedDuringInvokeWaitsForTheNextInvoke) {
    Event<> event;
    int later = 0;
    event.AddListener([&] { event.AddListener([&] { ++later; }); });
    event.Invoke();
    EXPECT_EQ(later, 0);
    // Each Invoke adds one more counting listener. The second runs the one added by the first,
    // while its own addition waits, so later is 1 and not 2.
    event.Invoke();
    EXPECT_EQ(later, 1);
}

}  // namespace

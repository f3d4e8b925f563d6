/*
 * Runs a live engine frame by frame and checks when behaviours are woken, enabled, started,
 * updated, disabled and destroyed, and which objects the lookups return. Behaviours write
 * "label:hook" entries to a log shared through HookCalls(), and the tests compare that log with an
 * expected order after calls to Tick or RunFrames. Some tests empty the log midway, so that their
 * expected list covers the later steps alone. Ref handles are taken before an object is destroyed,
 * because they can still be asked about it when a raw pointer can no longer be used.
 */
#include "platform/core/scenes/World.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;
using testing::ElementsAre;
using testing_support::HookCalls;
using testing_support::Recorder;

class WorldTest : public testing_support::EngineFixture {
protected:
    // The log does not belong to the fixture, so it is emptied here; the exact ElementsAre lists
    // below depend on starting from nothing.
    void SetUp() override {
        EngineFixture::SetUp();
        Recorder::Register();
        HookCalls().clear();
    }

    // The active flag is set before the component is added, so with active false the Recorder is
    // not woken here. On an object active in the hierarchy, AddComponent runs Awake and OnEnable
    // before it returns, so before the label is assigned: those two entries read "?:Awake" and
    // "?:OnEnable", and later ones carry the label.
    Recorder* Make(const std::string& label, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(label);
        if (parent)
            object->transform().SetParent(&parent->transform(), false);
        object->SetActive(active);
        auto* recorder = object->AddComponent<Recorder>();
        recorder->label = label;
        return recorder;
    }
};

TEST_F(WorldTest, AddingToAnActiveObjectAwakesAtOnceAndStartsBeforeTheFirstUpdate) {
    Make("a");
    EXPECT_THAT(HookCalls(), ElementsAre("?:Awake", "?:OnEnable"));
    engine().Tick();
    EXPECT_THAT(HookCalls(), ElementsAre("?:Awake", "?:OnEnable", "a:Start", "a:Update"));
}

TEST_F(WorldTest, InactiveObjectsGetNoHooksUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is true, but its parent is inactive, so nothing runs yet. Its label is
    // therefore in place by the time it wakes, and even Awake is logged as "child".
    Recorder* child = Make("child", parent);
    child->label = "child";
    engine().RunFrames(3);
    EXPECT_TRUE(HookCalls().empty());
    EXPECT_EQ(child->updates, 0);

    parent->SetActive(true);
    engine().Tick();
    EXPECT_THAT(HookCalls(), ElementsAre("child:Awake", "child:OnEnable", "child:Start", "child:Update"));
}

TEST_F(WorldTest, DeactivatingDisablesAndReactivatingDoesNotAwakeOrStartAgain) {
    Recorder* recorder = Make("r");
    recorder->label = "r";
    engine().Tick();
    HookCalls().clear();

    recorder->gameObject().SetActive(false);
    recorder->gameObject().SetActive(true);
    engine().Tick();
    // The list is exact, so a second Awake or Start would fail it. It has no Update entry although
    // a frame has run, so this log must not be read as a count of updates.
    EXPECT_THAT(HookCalls(), ElementsAre("r:OnDisable", "r:OnEnable"));
}

TEST_F(WorldTest, DisabledBehaviourIsAwokenButNotEnabledNorUpdated) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = "r";
    // Disabling has to come before the object is activated: activation then wakes the behaviour
    // but skips OnEnable, and Start waits until it is enabled.
    recorder->set_enabled(false);
    object->SetActive(true);
    engine().RunFrames(2);
    EXPECT_THAT(HookCalls(), ElementsAre("r:Awake"));
    EXPECT_EQ(recorder->updates, 0);

    recorder->set_enabled(true);
    engine().Tick();
    EXPECT_THAT(HookCalls(), ElementsAre("r:Awake", "r:OnEnable", "r:Start", "r:Update"));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Recorder* recorder = Make("d");
    recorder->label = "d";
    const Ref<GameObject> object(&recorder->gameObject());
    const Ref<Recorder> component(recorder);

    Object::Destroy(&recorder->gameObject());
    // The handle still reads as live between the Destroy call and the end of the next frame.
    EXPECT_TRUE(object);
    engine().Tick();

    EXPECT_FALSE(object);
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_FALSE(component);
    EXPECT_EQ(HookCalls().back(), "d:OnDestroy");
    // The last two entries are checked by position, because the same frame may log other hooks
    // before them.
    EXPECT_EQ(HookCalls()[HookCalls().size() - 2], "d:OnDisable");
}

TEST_F(WorldTest, RefTellsDestroyedFromNeverSet) {
    Ref<GameObject> unset;
    EXPECT_TRUE(unset.IsUnset());
    EXPECT_FALSE(unset.IsDestroyed());
    Ref<GameObject> set(GameObject::Create("x"));
    Object::DestroyImmediate(set.Get());
    EXPECT_FALSE(set.IsUnset());
    EXPECT_TRUE(set.IsDestroyed());
    EXPECT_EQ(set.Get(), nullptr);
}

TEST_F(WorldTest, DelayedDestroyWaitsForGameTime) {
    const Ref<GameObject> object(GameObject::Create("later"));
    Object::Destroy(object.Get(), 0.5f);
    engine().RunUntil(120, [&] { return !object; });
    EXPECT_FALSE(object);
    // Destruction falls on a frame boundary, so the time may be off by one frame of 1/60 s plus a
    // small float margin: about 0.4832 to 0.5168 passes.
    EXPECT_NEAR(platform::Time::time(), 0.5f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(WorldTest, DestroyingAParentDestroysTheTreeAndOnlyAwokenBehavioursHearOnDestroy) {
    Recorder* parent = Make("p");
    parent->label = "p";
    // The child is created inactive and so never wakes. It is still destroyed with its parent, as
    // the empty handle shows, but gets no OnDestroy.
    Recorder* sleeping = Make("s", &parent->gameObject(), false);
    sleeping->label = "s";
    const Ref<Recorder> child(sleeping);

    Object::DestroyImmediate(&parent->gameObject());
    EXPECT_FALSE(child);
    EXPECT_THAT(HookCalls(), testing::Not(testing::Contains("s:OnDestroy")));
    EXPECT_THAT(HookCalls(), testing::Contains("p:OnDestroy"));
}

// A behaviour that destroys its own object from Update and keeps working with it until it returns.
class SelfDestroyer : public platform::Behaviour {
public:
    // Points to a string owned by the test, so the result outlives this component.
    std::string* nameAfter = nullptr;
    void Update() override {
        DestroyImmediate(&gameObject());
        *nameAfter = gameObject().name();
    }
};

TEST_F(WorldTest, DestroyingItselfInsideUpdateKeepsTheMemoryUntilTheEndOfTheFrame) {
    std::string nameAfter;
    auto* destroyer = GameObject::Create("self")->AddComponent<SelfDestroyer>();
    destroyer->nameAfter = &nameAfter;
    const Ref<SelfDestroyer> handle(destroyer);
    // The id is copied now because the pointer must not be used after the tick; looking it up
    // afterwards shows that the world has let go of the object.
    const int id = destroyer->GetInstanceID();
    engine().Tick();
    EXPECT_FALSE(handle);
    EXPECT_EQ(nameAfter, "self");
    EXPECT_EQ(engine().world().FindByInstanceId(id), nullptr);
}

// Enables a sibling during Update: the sibling starts next frame, before its first Update.
class Enabler : public platform::Behaviour {
public:
    Recorder* target = nullptr;
    void Update() override {
        if (target)
            target->set_enabled(true);
    }
};

TEST_F(WorldTest, BehaviourEnabledDuringUpdateStartsOnTheNextFrame) {
    GameObject* object = GameObject::Create("o");
    auto* enabler = object->AddComponent<Enabler>();
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = "r";
    recorder->set_enabled(false);
    enabler->target = recorder;
    // Drops the entries logged while the recorder was added and then disabled.
    HookCalls().clear();

    engine().Tick();
    EXPECT_THAT(HookCalls(), ElementsAre("r:OnEnable"));
    engine().Tick();
    EXPECT_THAT(HookCalls(), ElementsAre("r:OnEnable", "r:Start", "r:Update"));
}

// A pooled object is disabled before its first frame and may wait there for long: it must leave the start
// queue, and once enabled again start exactly once, after those enabled in the meantime.
TEST_F(WorldTest, ABehaviourDisabledBeforeItsStartLeavesTheQueueAndStartsOnceWhenEnabledAgain) {
    Recorder* pooled = Make("pooled");
    pooled->set_enabled(false);
    // Make had queued the behaviour for Start; disabling it takes it out at once, without waiting
    // for a frame.
    EXPECT_EQ(engine().loop().startQueueSize(), 0u);
    engine().RunFrames(3);
    Make("fresh");
    pooled->set_enabled(true);
    EXPECT_EQ(engine().loop().startQueueSize(), 2u);
    HookCalls().clear();

    engine().Tick();
    // By now it has started, so switching it off and on through the component and then through its
    // object must not queue a second Start.
    pooled->set_enabled(false);
    pooled->set_enabled(true);
    pooled->gameObject().SetActive(false);
    pooled->gameObject().SetActive(true);
    engine().Tick();
    EXPECT_EQ(engine().loop().startQueueSize(), 0u);
    EXPECT_EQ(std::count(HookCalls().begin(), HookCalls().end(), "pooled:Start"), 1);
    // Both entries must be present for the order check below to mean anything: if "pooled:Start"
    // were missing, find would return the end and the comparison would still hold.
    EXPECT_THAT(HookCalls(), testing::IsSupersetOf({"fresh:Start", "pooled:Start"}));
    const auto fresh = std::find(HookCalls().begin(), HookCalls().end(), "fresh:Start");
    EXPECT_LT(fresh, std::find(HookCalls().begin(), HookCalls().end(), "pooled:Start"));
}

TEST_F(WorldTest, OnlyBehavioursWithAnUpdateJoinTheUpdateList) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<testing_support::Quiet>();
    EXPECT_EQ(engine().loop().updateCount(), 0u);
    object->AddComponent<Recorder>();
    EXPECT_EQ(engine().loop().updateCount(), 1u);
}

TEST_F(WorldTest, ComponentsAreFoundOnSelfChildrenAndParents) {
    Recorder* top = Make("top");
    Recorder* hidden = Make("hidden", &top->gameObject(), false);
    GameObject& leaf = *GameObject::Create("leaf");
    leaf.transform().SetParent(&top->transform(), false);

    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), top);
    // The search includes the object it starts from: top alone gives 1, and asking for inactive
    // ones adds hidden, giving 2.
    EXPECT_EQ(top->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(top->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The hidden object has a Recorder of its own, but it is inactive, so the search passes over
    // it and climbs to top.
    EXPECT_EQ(hidden->gameObject().GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("leaf"), &leaf);
}

TEST_F(WorldTest, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    Recorder* hidden = Make("hidden", nullptr, false);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(true), hidden);
    Recorder* shown = Make("shown");
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), shown);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace

// The lookups by name and tag find only objects active in the hierarchy, in hierarchy order: not the
// children of an inactive object, an object being destroyed until it is gone, and the surviving scene
// after the active one.
TEST_F(WorldTest, LookupsByTagSkipWhatIsInactiveInTheHierarchy) {
    // The shelf is inactive, so boxed is hidden with its own flag still true. Neither shelf nor
    // first gets the tag, so a result can come from the four tagged objects alone.
    GameObject& shelf = Make("shelf", nullptr, false)->gameObject();
    GameObject& boxed = Make("boxed", &shelf)->gameObject();
    GameObject& kept = Make("kept")->gameObject();
    GameObject& first = Make("first")->gameObject();
    GameObject& nested = Make("nested", &first)->gameObject();
    GameObject& leaving = Make("leaving")->gameObject();
    for (GameObject* object : {&boxed, &kept, &nested, &leaving}) {
        object->set_tag("Crate");
    }
    GameObject::DontDestroyOnLoad(&kept);
    Object::Destroy(&leaving);
    // kept was created before nested but comes last, since DontDestroyOnLoad moved it out of the
    // active scene.
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Crate"), ElementsAre(&nested, &leaving, &kept));
    engine().RunFrames(1);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Crate"), ElementsAre(&nested, &kept));
    EXPECT_EQ(GameObject::FindWithTag("Crate"), &nested);
    EXPECT_EQ(GameObject::Find("boxed"), nullptr);
    shelf.SetActive(true);
    // The shelf was created first, so once it is active its child boxed comes ahead of nested.
    EXPECT_EQ(GameObject::FindWithTag("Crate"), &boxed);
    first.SetActive(false);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Crate"), ElementsAre(&boxed, &kept));
}

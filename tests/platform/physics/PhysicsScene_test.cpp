/*
 * Checks when trigger contacts begin, last and end, and who is told. Steps run either through
 * engine frames or directly through Physics::Simulate, which makes exactly one. The listeners
 * write what they hear into the shared TriggerEvents list as "listener:event:other", and the tests
 * compare that list, order included, clearing it between phases. A contact that ends by moving
 * apart or by ignored layers sends an exit on the next step, while one that ends because a
 * collider leaves the scene is dropped at once and in silence.
 */
#include "platform/physics/PhysicsScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/PhysicsFixture.h"

namespace {

using platform::BoxCollider;
using platform::CapsuleCollider;
using platform::Collider;
using platform::GameObject;
using platform::LayerMask;
using platform::Physics;
using platform::PhysicsScene;
using platform::Rigidbody;
using platform::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TriggerEvents;

// Far enough out that a volume at the origin does not reach a body here.
const Vector3 kFar(10.0f, 0.0f, 0.0f);

class TriggerTest : public testing_support::PhysicsFixture {};

// Counts the fixed steps, so that stays can be matched against them.
class FixedCounter : public platform::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST_F(TriggerTest, EnterOnceThenStayOnEveryFixedStepThenExitOnBothSides) {
    GameObject& pad = Volume("Pad", Vector3::zero(), {2.0f, 2.0f, 2.0f});
    GameObject& avatar = Body("Avatar", kFar);
    auto* counter = pad.AddComponent<FixedCounter>();
    engine().RunFrames(3);
    EXPECT_THAT(TriggerEvents(), IsEmpty());

    avatar.transform().set_position(Vector3::zero());
    // The test waits for the event and does not count frames, because a frame need not hold
    // exactly one fixed step.
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
    // The list held only the two enters at this point, so the stays counted later belong to the
    // steps after this one.
    const int stepsAtEnter = counter->steps;

    engine().RunFrames(30);
    const auto stays = std::count(TriggerEvents().begin(), TriggerEvents().end(), "Pad:Stay:Avatar");
    EXPECT_EQ(stays, counter->steps - stepsAtEnter);
    EXPECT_EQ(std::count(TriggerEvents().begin(), TriggerEvents().end(), "Avatar:Stay:Pad"), stays);

    avatar.transform().set_position(kFar);
    TriggerEvents().clear();
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Exit:Avatar", "Avatar:Exit:Pad"));
    // An exit is sent once: further frames apart add nothing to the two events.
    engine().RunFrames(5);
    EXPECT_EQ(TriggerEvents().size(), 2u);
}

TEST_F(TriggerTest, StepsRunAfterFixedUpdateWithTheFixedClock) {
    Volume("Pad", Vector3::zero());
    Body("Avatar", Vector3::zero());
    bool inFixedStep = false;
    struct Probe : platform::Behaviour {
        bool* seen = nullptr;
        // The flag is read inside the handler, as only there does it tell which clock the event
        // runs under. The pointer has to be set before the first step, since the handler writes
        // through it.
        void OnTriggerEnter(Collider&) override { *seen = platform::Time::inFixedTimeStep(); }
    };
    GameObject::Find("Pad")->AddComponent<Probe>()->seen = &inFixedStep;
    engine().RunUntil(10, [] { return !TriggerEvents().empty(); });
    EXPECT_TRUE(inFixedStep);
}

// Which pairs have contacts: a trigger on one side and a rigid body on one side, not the same body.
struct PairCase {
    const char* name;
    bool firstTrigger;
    bool firstBody;
    bool secondTrigger;
    bool secondBody;
    bool events;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class PairRuleTest : public TriggerTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, ContactsNeedATriggerAndABody) {
    const PairCase& c = GetParam();
    // Without a body the object is a static collider. Both objects stand at the origin, so they
    // overlap and only the pair rule decides whether there are events.
    const auto make = [](const char* name, bool trigger, bool body) {
        GameObject& object = Placed(name, Vector3::zero());
        object.AddComponent<BoxCollider>()->set_isTrigger(trigger);
        if (body) {
            object.AddComponent<Rigidbody>();
        }
    };
    make("A", c.firstTrigger, c.firstBody);
    make("B", c.secondTrigger, c.secondBody);
    // One step gives enters only; a second would add stays and break the exact match below.
    Physics::Simulate();
    if (c.events) {
        EXPECT_THAT(TriggerEvents(), ElementsAre("A:Enter:B", "B:Enter:A"));
    } else {
        EXPECT_THAT(TriggerEvents(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairRuleTest,
                         testing::Values(PairCase{"TriggerAndBody", true, false, false, true, true},
                                         PairCase{"TriggerWithBodyAndStatic", true, true, false, false, true},
                                         PairCase{"TwoTriggersOneBody", true, false, true, true, true},
                                         PairCase{"TriggerAndStatic", true, false, false, false, false},
                                         PairCase{"TwoBodiesNoTrigger", false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, CollidersOfOneBodyNeverTouchEachOther) {
    GameObject& avatar = Body("Avatar", Vector3::zero());
    GameObject& hand = Placed("Hand", Vector3::zero());
    hand.transform().SetParent(&avatar.transform());
    // The pair has a trigger and a body, so it would react if the two colliders did not share the
    // avatar's body.
    hand.AddComponent<BoxCollider>()->set_isTrigger(true);
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), IsEmpty());
}

TEST_F(TriggerTest, AChildColliderReportsToItsObjectAndToItsBodysObject) {
    GameObject& ride = Body("Ride", kFar);
    // With the ride's own capsule out of the way, the seat's ball is the only collider that can
    // meet the volume.
    ride.GetComponent<CapsuleCollider>()->set_enabled(false);
    GameObject& seat = Placed("Seat", {0.0f, 0.0f, 3.0f});
    // Passing false keeps the seat's local position, so it moves along to (10, 0, 3), 3 m from the
    // volume.
    seat.transform().SetParent(&ride.transform(), false);
    seat.AddComponent<platform::SphereCollider>();
    Volume("Boarding", kFar);
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), IsEmpty());

    seat.transform().set_localPosition(Vector3::zero());
    Physics::Simulate();
    // The side with the body is told twice, first on the collider's object and then on the body's.
    // The volume hears one event, and it names the collider's object, not the body's.
    EXPECT_THAT(TriggerEvents(),
                ElementsAre("Seat:Enter:Boarding", "Ride:Enter:Boarding", "Boarding:Enter:Seat"));
}

// A volume, and a body under a holder object, all at one spot.
struct Stand {
    GameObject& pad;
    GameObject& holder;
    GameObject& avatar;
};

// Ways a collider stops taking part while it stands in a volume.
struct LeaveCase {
    const char* name;
    // Takes a collider out of the scene (false) or puts it back (true).
    void (*set)(const Stand& stand, bool on);
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class LeaveTest : public TriggerTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, GoingAwayInsideAVolumeEndsTheContactSilentlyAndComingBackEntersOnTheNextStep) {
    const Stand stand{Volume("Pad", Vector3::zero()), Placed("Holder", Vector3::zero()),
                      Body("Avatar", Vector3::zero())};
    stand.avatar.transform().SetParent(&stand.holder.transform());
    Physics::Simulate();
    ASSERT_EQ(PhysicsScene::Current().contactCount(), 1);

    GetParam().set(stand, false);
    // The contact is gone before any step has run.
    EXPECT_EQ(PhysicsScene::Current().contactCount(), 0);
    TriggerEvents().clear();
    Physics::Simulate();
    // Two steps show that neither an exit nor a stay follows.
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), IsEmpty());

    GetParam().set(stand, true);
    Physics::Simulate();
    // The old contact was forgotten, so coming back gives an enter and not a stay.
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
}

// The cases cover both sides of the contact and three levels on the avatar's side: the collider,
// its object, and a parent whose switch leaves the avatar's own active flag alone.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    testing::Values(
        LeaveCase{"ColliderDisabled",
                  [](const Stand& s, bool on) { s.avatar.GetComponent<CapsuleCollider>()->set_enabled(on); }},
        LeaveCase{"ObjectDeactivated", [](const Stand& s, bool on) { s.avatar.SetActive(on); }},
        LeaveCase{"ParentDeactivated", [](const Stand& s, bool on) { s.holder.SetActive(on); }},
        LeaveCase{"VolumeDisabled",
                  [](const Stand& s, bool on) { s.pad.GetComponent<BoxCollider>()->set_enabled(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A volume that stood still for many steps is met where it is moved to, by itself or by its parent,
// and when it grows.
TEST_F(TriggerTest, AStillVolumeMovedOrResizedIsMetWhereItNowStands) {
    GameObject& pad = Volume("Pad", Vector3::zero());
    GameObject& stand = Placed("Stand", Vector3::zero());
    pad.transform().SetParent(&stand.transform());
    Body("Avatar", kFar);
    // The volume stands still for ten frames first, so anything kept about a resting collider is
    // in place before it moves.
    engine().RunFrames(10);
    ASSERT_THAT(TriggerEvents(), IsEmpty());

    // Only the parent moves here; the pad's own local position does not change.
    stand.transform().set_position(kFar);
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));

    pad.transform().set_localPosition({0.0f, 0.0f, 5.0f});
    TriggerEvents().clear();
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Exit:Avatar", "Avatar:Exit:Pad"));

    // The pad stands at z = 5, and a length of 12 reaches 6 either way, from -1 to 11, which takes
    // in the avatar at z = 0.
    pad.GetComponent<BoxCollider>()->set_size({1.0f, 1.0f, 12.0f});
    TriggerEvents().clear();
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
}

// A body added to a volume's object after it stood still makes the pair react from the next step.
TEST_F(TriggerTest, ABodyAddedLaterIsSeenByAStillCollider) {
    Volume("Pad", Vector3::zero());
    GameObject& crate = Placed("Crate", Vector3::zero());
    crate.AddComponent<CapsuleCollider>();
    engine().RunFrames(5);
    // The two colliders overlap from the start, but neither has a body, so nothing is reported
    // until one is added.
    ASSERT_THAT(TriggerEvents(), IsEmpty());
    crate.AddComponent<Rigidbody>();
    ASSERT_TRUE(engine().RunUntil(10, [] { return !TriggerEvents().empty(); }));
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Crate", "Crate:Enter:Pad"));
}

TEST_F(TriggerTest, AVolumeShownOverABodyEntersOnTheNextStep) {
    GameObject& pad = Volume("Pad", Vector3::zero());
    Body("Avatar", Vector3::zero());
    // Hiding the pad before the first step means that no contact exists yet when it is shown
    // again.
    pad.SetActive(false);
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), IsEmpty());

    pad.SetActive(true);
    // Showing the volume sends nothing by itself; the enter waits for the next step.
    EXPECT_THAT(TriggerEvents(), IsEmpty());
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
}

TEST_F(TriggerTest, ADestroyedBodyLeavesNoContactAndNoExit) {
    Volume("Pad", Vector3::zero());
    GameObject& avatar = Body("Avatar", Vector3::zero());
    Physics::Simulate();
    TriggerEvents().clear();

    platform::Object::Destroy(&avatar);
    // The object is destroyed over this tick, so the step after it runs without the avatar.
    engine().Tick();
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), IsEmpty());
    EXPECT_EQ(PhysicsScene::Current().contactCount(), 0);
    EXPECT_EQ(PhysicsScene::Current().colliderCount(), 1);
}

TEST_F(TriggerTest, IgnoredLayersHaveNoContactsAndIgnoringEndsAContactWithAnExit) {
    GameObject& pad = Volume("Pad", Vector3::zero());
    GameObject& avatar = Body("Avatar", Vector3::zero());
    pad.set_layer(LayerMask::NameToLayer("MaintenanceTrigger"));
    avatar.set_layer(LayerMask::NameToLayer("Worker"));
    Physics::Simulate();
    ASSERT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
    TriggerEvents().clear();

    // Unlike disabling a collider, this leaves the contact in place until the next step, which
    // ends it with an exit on both sides.
    Physics::IgnoreLayerCollision(pad.layer(), avatar.layer());
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Exit:Avatar", "Avatar:Exit:Pad"));
    Physics::Simulate();
    EXPECT_EQ(TriggerEvents().size(), 2u);
}

TEST_F(TriggerTest, AVolumeOnAPlayerOnlyLayerHearsTheAvatarAlone) {
    GameObject& pile = Volume("Pile", Vector3::zero());
    // The test ignores no layers itself and relies on the layer pairs set up beforehand, under
    // which this layer meets Player but not Worker.
    pile.set_layer(LayerMask::NameToLayer("PlayerTrigger"));
    Body("Worker", Vector3::zero()).set_layer(LayerMask::NameToLayer("Worker"));
    Body("Avatar", Vector3::zero()).set_layer(LayerMask::NameToLayer("Player"));
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pile:Enter:Avatar", "Avatar:Enter:Pile"));
}

TEST_F(TriggerTest, ExitsComeFirstThenEventsInTheCollidersCreationOrder) {
    Volume("Old", Vector3::zero());
    GameObject& avatar = Body("Avatar", Vector3::zero());
    Volume("New", kFar);
    Volume("Other", kFar);
    Physics::Simulate();
    TriggerEvents().clear();

    avatar.transform().set_position(kFar);
    Physics::Simulate();
    // The colliders were created in the order Old, Avatar, New, Other. That order sorts the pairs
    // and also the two sides within a pair, so the pad speaks first in the exit and the avatar in
    // the enters.
    EXPECT_THAT(TriggerEvents(), ElementsAre("Old:Exit:Avatar", "Avatar:Exit:Old", "Avatar:Enter:New",
                                             "New:Enter:Avatar", "Avatar:Enter:Other", "Other:Enter:Avatar"));
}

TEST_F(TriggerTest, AHandlerThatDisablesTheOtherSideStopsTheEventThere) {
    struct Closer : platform::Behaviour {
        // The pad's own log was added before this behaviour and has heard the event by now. The
        // avatar's side would come next and is skipped, because its collider is out of the scene.
        void OnTriggerEnter(Collider& other) override { other.set_enabled(false); }
    };
    GameObject& pad = Volume("Pad", Vector3::zero());
    pad.AddComponent<Closer>();
    Body("Avatar", Vector3::zero());
    Physics::Simulate();
    // A second step shows that the dropped contact brings no stay and no exit later.
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar"));
    EXPECT_EQ(PhysicsScene::Current().contactCount(), 0);
}

TEST_F(TriggerTest, DisabledBehavioursStillHearTriggerEvents) {
    GameObject& pad = Volume("Pad", Vector3::zero());
    // Only the listening behaviour is switched off; the pad's collider stays enabled, so the
    // contact itself still takes place.
    pad.GetComponent<testing_support::TriggerLog>()->set_enabled(false);
    Body("Avatar", Vector3::zero());
    Physics::Simulate();
    EXPECT_THAT(TriggerEvents(), ElementsAre("Pad:Enter:Avatar", "Avatar:Enter:Pad"));
}

// A handler may run a step of its own inside an event: the events of that step reach their listeners, and
// the listeners of the first event after the handler still hear it.
TEST_F(TriggerTest, AStepInsideAHandlerLeavesTheRestOfTheEventWhole) {
    struct Stepper : platform::Behaviour {
        GameObject* late = nullptr;
        bool stepped = false;
        void OnTriggerEnter(Collider&) override {
            // The flag is set before the inner step runs, so an enter that reaches this handler
            // again does not start another step.
            if (!std::exchange(stepped, true)) {
                // Moving the late body onto the far volume gives the inner step a new contact of
                // its own to report.
                late->transform().set_position(kFar);
                Physics::Simulate();
            }
        }
    };
    GameObject& pad = Volume("Pad", Vector3::zero());
    auto* stepper = pad.AddComponent<Stepper>();
    // Added after the stepper, this log hears the pad's event only once the inner step has
    // returned.
    pad.AddComponent<testing_support::TriggerLog>()->label = "Second";
    Volume("Far", kFar);
    stepper->late = &Body("Late", -kFar);
    // More listeners than the pad has, so that a list shared with the inner step would have to grow.
    for (int extra = 0; extra < 4; ++extra) {
        stepper->late->AddComponent<testing_support::TriggerLog>()->label = "Extra";
    }
    Body("Avatar", Vector3::zero());
    Physics::Simulate();
    const auto& events = TriggerEvents();
    const auto at = [&](const char* event) { return std::find(events.begin(), events.end(), event); };
    // Both events must be in the list before their places are compared, as a missing one would be
    // found at the end.
    ASSERT_NE(at("Late:Enter:Far"), events.end());
    ASSERT_NE(at("Second:Enter:Avatar"), events.end());
    // The inner step's events come in the middle of the outer one, before the pad's remaining
    // listener.
    EXPECT_LT(at("Late:Enter:Far"), at("Second:Enter:Avatar"));
    EXPECT_EQ(events.front(), "Pad:Enter:Avatar");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Extra:Enter:Far"), 4);
    // The avatar's side of the first contact is still told, after everything the inner step sent.
    EXPECT_EQ(events.back(), "Avatar:Enter:Pad");
}

}  // namespace

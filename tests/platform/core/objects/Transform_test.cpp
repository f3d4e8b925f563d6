/*
 * Checks how Transform combines local values with those of its parents, how it keeps its tree, and
 * how its stamps report changes. The tests build small trees with the fixture's Make, alter one
 * node and read the result on that node or its relatives. The stamp tests take LatestStamp, make a
 * change and then ask nodes whether they changed since that stamp.
 */
#include "platform/core/objects/Transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

class TransformTest : public testing_support::EngineFixture {
protected:
    // Parents with false, so a new child keeps its local values and starts at its parent's place.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        Transform& transform = GameObject::Create(name)->transform();
        if (parent)
            transform.SetParent(parent, false);
        return transform;
    }
};

// Compares by component with a small tolerance, since turning by an angle leaves float rounding in
// the result.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, ChildWorldPlacementFollowsParentRotationAndScale) {
    Transform& parent = Make("parent");
    parent.set_position({10, 0, 0});
    parent.set_eulerAngles({0, 90, 0});
    parent.set_localScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    child.set_localPosition({0, 0, 1});

    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by the parent's (10, 0, 0).
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // The same steps backwards: minus (10, 0, 0) gives (2, 0, 0), turned back (0, 0, 2), halved
    // (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child.InverseTransformPoint({12, 0, 0}), {0, 0, 0});

    // The offset from the parent is (0, 4, 0); a turn about y leaves it alone and the scale of 2
    // halves it.
    child.set_position({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Transform& a = Make("a");
    a.set_position({5, 0, 0});
    Transform& b = Make("b");
    b.set_position({1, 1, 1});

    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 1, 1});
    // World (1, 1, 1) less the parent's (5, 0, 0).
    ExpectNear(b.localPosition(), {-4, 1, 1});

    Transform& c = Make("c");
    c.set_position({1, 1, 1});
    // With false the local (1, 1, 1) is what stays, so the world position shifts by the parent's
    // (5, 0, 0).
    c.SetParent(&a, false);
    ExpectNear(c.position(), {6, 1, 1});
}

TEST_F(TransformTest, ATransformCannotBecomeItsOwnDescendant) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    // The call is refused without an error, and both existing links must stay as they were; a loop
    // would leave a walk up the parents without an end.
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
}

TEST_F(TransformTest, FindWalksSlashPathsAndSiblingOrderIsKept) {
    Transform& root = Make("root");
    Transform& body = Make("Body", &root);
    Transform& hand = Make("Hand", &body);
    Transform& head = Make("Head", &root);

    EXPECT_EQ(root.Find("Body/Hand"), &hand);
    EXPECT_EQ(root.Find("Head"), &head);
    EXPECT_EQ(root.Find("Body/Foot"), nullptr);
    // Each part of a path is looked up among direct children, so a grandchild is not found by its
    // bare name.
    EXPECT_EQ(root.Find("Hand"), nullptr);

    EXPECT_EQ(head.GetSiblingIndex(), 1);
    head.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &head);
    // Head moved from place 1 to 0, which pushes Body from 0 to 1.
    EXPECT_EQ(body.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    Transform& eye = Make("eye");
    eye.set_position({0, 0, 0});
    eye.LookAt(Vector3{3, 0, 0});
    ExpectNear(eye.forward(), {1, 0, 0});
    eye.LookAt(Vector3{0, 0, 0});  // looking at its own place changes nothing
    // The eye was already turned away from its default forward, so a fall back to the default
    // would show here.
    ExpectNear(eye.forward(), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("child");
    ASSERT_TRUE(child->activeInHierarchy());
    child->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; what turned is the answer that takes its parents into
    // account.
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace

// A cache made at the latest stamp learns of every change up the chain, and of none that did not happen.
TEST_F(TransformTest, ChangeStampsTellWhetherTheWorldPlacementChanged) {
    Transform& root = Make("root");
    Transform& middle = Make("middle", &root);
    Transform& leaf = Make("leaf", &middle);
    Transform& other = Make("other");
    // The changes run in order on one tree, so each must differ from what the earlier ones left
    // behind. The tiny step starts from x = 4, where neighbouring floats are about 5e-7 apart, so
    // adding 1e-6 still gives another value. The sibling step is expected to count although middle
    // is the root's only child.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"root position",
         [&] {
             root.set_localPosition({1, 2, 3});
         }},
        {"middle rotation",
         [&] {
             middle.set_localEulerAngles({0, 30, 0});
         }},
        {"leaf scale",
         [&] {
             leaf.set_localScale({2, 1, 1});
         }},
        {"root world position",
         [&] {
             root.set_position({4, 0, 0});
         }},
        {"middle turned",
         [&] {
             middle.Rotate({0, 10, 0});
         }},
        {"leaf moved",
         [&] {
             leaf.Translate({0, 0, 1});
         }},
        {"a tiny step", [&] { root.set_localPosition(root.localPosition() + Vector3(1e-6f, 0, 0)); }},
        {"middle sibling place", [&] { middle.SetAsFirstSibling(); }},
    };
    for (const auto& [what, change] : changes) {
        // Taken anew for each change, so an earlier change cannot make the check after this one
        // pass.
        const std::uint64_t stamp = Transform::LatestStamp();
        EXPECT_FALSE(leaf.ChangedSince(stamp)) << what;
        change();
        EXPECT_TRUE(leaf.ChangedSince(stamp)) << what;
        // Other stands in a tree of its own: the stamps come from one shared source, but a change
        // there must not reach it.
        EXPECT_FALSE(other.ChangedSince(stamp)) << what;
    }
    const std::uint64_t stamp = Transform::LatestStamp();
    // Writing back an equal value must not take a new stamp, or caches built on the stamps would
    // be rebuilt for nothing.
    root.set_localPosition(root.localPosition());
    middle.set_localRotation(middle.localRotation());
    leaf.set_localScale(leaf.localScale());
    other.set_position(other.position());
    EXPECT_FALSE(leaf.ChangedSince(stamp)) << "values set to what they were";
    EXPECT_FALSE(other.ChangedSince(stamp));
    EXPECT_LE(root.changeStamp(), stamp);
}

TEST_F(TransformTest, ReparentStampsFollowParentChangesOnly) {
    Transform& first = Make("first");
    Transform& second = Make("second");
    Transform& child = Make("child", &first);
    Transform& leaf = Make("leaf", &child);
    std::uint64_t stamp = Transform::LatestStamp();
    child.set_localPosition({0, 1, 0});
    EXPECT_TRUE(leaf.ChangedSince(stamp));
    EXPECT_FALSE(leaf.ReparentedSince(stamp)) << "a move is no new parent";

    stamp = Transform::LatestStamp();
    child.SetParent(&second, false);
    EXPECT_TRUE(leaf.ReparentedSince(stamp));
    EXPECT_TRUE(leaf.ChangedSince(stamp));
    EXPECT_GT(child.reparentStamp(), stamp);
    // The leaf's own stamp stays old while ReparentedSince is true for it, so that answer takes in
    // its ancestors' stamps as well.
    EXPECT_LE(leaf.reparentStamp(), stamp);

    stamp = Transform::LatestStamp();
    // The tree becomes first > second > child > leaf, so the new link lies two levels above the
    // leaf.
    second.SetParent(&first, true);
    EXPECT_TRUE(leaf.ReparentedSince(stamp)) << "an ancestor's new parent";
    stamp = Transform::LatestStamp();
    child.SetParent(&second, true);
    EXPECT_FALSE(leaf.ReparentedSince(stamp)) << "the parent it already has";
}

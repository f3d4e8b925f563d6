/*
 * These tests pin down a quadtree of points whose nodes are all created by the constructor and
 * whose items are stored only in the leaves. Add and TryGetNearby both descend to a single leaf,
 * so a search sees just the items of the leaf that holds the query point. Several tests reach into
 * _rootNode and _childNodes to check where an item was stored, which ties them to the order of the
 * children.
 */
#include "framework/util/quadtree/PointTree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/CoreFixture.h"

namespace Orrivane::Util::Quadtree {
namespace {

using platform::Vector2;

class PointTreeTest : public platform::testing::CoreTest {
protected:
    // 100 x 100 around the origin; at depth 3 its 16 leaves are 25 x 25.
    static PointTree<std::string> Tree(int depthLimit) {
        return PointTree<std::string>({0, 0}, {100, 100}, depthLimit);
    }
    // A failed search overwrites the output with an empty value, so callers see "none:" and not
    // "none:untouched". Returning both parts in one string lets a single comparison check them.
    static std::string Nearby(const PointTree<std::string>& tree, Vector2 pos) {
        std::string value = "untouched";
        return tree.TryGetNearby(pos, value) ? value : "none:" + value;
    }
};

TEST_F(PointTreeTest, BuildsEveryNodeUpFront) {
    const PointTree<std::string> tree = Tree(3);
    // Child 0 covers -50 to 0 on both axes. Its child 3 is the quarter next to the origin, -25 to
    // 0, hence the centre at -12.5.
    const PointNode<std::string>& leftBottom = tree._rootNode._childNodes[0];
    ASSERT_EQ(leftBottom._childNodes.size(), 4u);
    const PointNode<std::string>& leaf = leftBottom._childNodes[3];
    EXPECT_TRUE(leaf.IsLastDepth());
    EXPECT_EQ(leaf.Center, Vector2(-12.5f, -12.5f));
    EXPECT_EQ(leaf.Size, platform::Vector3(25, 25, 0));
    EXPECT_TRUE(leaf._childNodes.empty());
}

TEST_F(PointTreeTest, ASharedEdgeGoesToTheEarliestChild) {
    PointTree<std::string> tree = Tree(3);
    // The origin touches all four quarters. Edges count as inside and the first matching child
    // wins, so the item goes to child 0 and then to that node's child 3. A query at (1, 1)
    // searches another leaf and finds nothing.
    tree.Add("origin", {0, 0});
    const PointNode<std::string>& cornerLeaf = tree._rootNode._childNodes[0]._childNodes[3];
    ASSERT_EQ(cornerLeaf._dataSet.size(), 1u);
    EXPECT_EQ(cornerLeaf._dataSet[0].Target, "origin");
    EXPECT_EQ(Nearby(tree, {-1, -1}), "origin");
    EXPECT_EQ(Nearby(tree, {1, 1}), "none:");
}

TEST_F(PointTreeTest, OutsideTheRootIsRefusedUnlessTheRootIsTheLeaf) {
    PointTree<std::string> deep = Tree(2);
    platform::testing::LogRecorder log;
    // The root reaches only to x = 50, so no child accepts the point and one error is logged.
    deep.Add("far", {60, 0});
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].type, platform::LogType::Error);
    EXPECT_EQ(log.messages()[0].text.rfind(
                  "[Orrivane.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ", 0),
              0u);
    EXPECT_EQ(Nearby(deep, {49, 0}), "none:");
    EXPECT_EQ(Nearby(deep, {60, 0}), "none:");

    // With a depth limit of 1 the root is itself the leaf and takes any point without a bounds
    // check, for adding as well as searching.
    PointTree<std::string> flat = Tree(1);
    flat.Add("far", {60, 0});
    EXPECT_EQ(Nearby(flat, {500, 500}), "far");
    EXPECT_EQ(log.messages().size(), 1u);
}

TEST_F(PointTreeTest, FindsTheNearestInTheLeafOnlyAndTheEarlierOfEquals) {
    PointTree<std::string> tree = Tree(3);
    tree.Add("left", {-40, -40});
    tree.Add("right", {-30, -40});
    tree.Add("near but next door", {-24, -35});
    // Both items are 5 away, and the one added first is returned. At (-31, -40) the distances are
    // 9 and 1, so "right" wins.
    EXPECT_EQ(Nearby(tree, {-35, -40}), "left");
    EXPECT_EQ(Nearby(tree, {-31, -40}), "right");
    // Nearer to the item across the leaf edge at x = -25, but that leaf is not searched.
    EXPECT_EQ(Nearby(tree, {-26, -35}), "right");
    EXPECT_EQ(Nearby(tree, {40, 40}), "none:");
}

TEST_F(PointTreeTest, AnItemIsKeptOncePerLeafAndRemovedEverywhere) {
    PointTree<std::string> tree = Tree(3);
    tree.Add("a", {-40, -40});
    // Falls in the same leaf as the line before, so the entry is kept once with its newest
    // position. The copy at (40, 40) lies in another leaf and stays separate until Remove clears
    // both.
    tree.Add("a", {-30, -30});
    tree.Add("a", {40, 40});
    tree.Add("b", {-30, -30});
    const PointNode<std::string>& leaf = tree._rootNode._childNodes[0]._childNodes[0];
    ASSERT_EQ(leaf._dataSet.size(), 2u);
    EXPECT_EQ(leaf._dataSet[0].Pos, Vector2(-30, -30));
    EXPECT_EQ(Nearby(tree, {40, 40}), "a");
    tree.Remove("a");
    EXPECT_EQ(Nearby(tree, {40, 40}), "none:");
    EXPECT_EQ(Nearby(tree, {-40, -40}), "b");
}

TEST_F(PointTreeTest, ClearEmptiesTheLeavesAndKeepsTheTreeUsable) {
    PointTree<std::string> tree = Tree(3);
    tree.Add("a", {10, 10});
    tree.Clear();
    EXPECT_EQ(Nearby(tree, {10, 10}), "none:");
    // Clear drops the items but keeps the nodes, so adding works again without building a new
    // tree.
    tree.Add("b", {10, 10});
    EXPECT_EQ(Nearby(tree, {11, 11}), "b");
    tree.Remove("b");
    EXPECT_EQ(Nearby(tree, {11, 11}), "none:");
}

TEST_F(PointTreeTest, RefusesDepthLimitsOutsideOneToTwelve) {
    // Every further level multiplies the leaves by four and all are built up front: a limit of 13
    // would mean 4^12, over 16 million.
    for (const int depth : {0, -1, 13}) {
        EXPECT_THROW(Tree(depth), std::invalid_argument) << depth;
    }
    EXPECT_NO_THROW(Tree(1));
}

}  // namespace
}  // namespace Orrivane::Util::Quadtree

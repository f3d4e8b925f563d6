/*
 * Compares the broad phase with plain loops that test the boxes one by one. FindPairs or Build
 * takes in the boxes, and Query and QuerySegment then answer about the boxes given last, as
 * indices into that list. The broad phase promises no order, so its answers are sorted before they
 * are compared with the loops' ascending ones. One BroadPhase is kept across the steps of a test,
 * so whatever it remembers from earlier boxes has to follow their moves.
 */
#include "platform/physics/BroadPhase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using platform::Bounds;
using platform::BroadPhase;
using platform::Vector3;

// Pairs come out as (smaller, larger) in ascending order. Sorting the broad phase's answer does
// not swap the two halves of a pair, so FindPairs has to put the smaller index first as well.
std::vector<std::pair<int, int>> EveryTouchingPair(const std::vector<Bounds>& boxes) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(boxes.size()); ++j) {
            if (boxes[static_cast<std::size_t>(i)].Intersects(boxes[static_cast<std::size_t>(j)])) {
                pairs.emplace_back(i, j);
            }
        }
    }
    return pairs;
}

std::vector<int> EveryBoxIn(const std::vector<Bounds>& boxes, const Bounds& region) {
    std::vector<int> inside;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (boxes[static_cast<std::size_t>(i)].Intersects(region)) {
            inside.push_back(i);
        }
    }
    return inside;
}

TEST(BroadPhaseTest, FindsExactlyThePairsThatTouchAsTheBoxesMove) {
    // A fixed seed repeats the same boxes at each run, so a failing step can be run again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-40.0f, 40.0f);
    std::uniform_real_distribution<float> size(0.2f, 4.0f);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 300; ++i) {
        // The height is scaled down to at most 2 m either side of zero, which keeps the boxes in a
        // flat layer where many of them touch.
        boxes.emplace_back(Vector3(place(random), place(random) * 0.05f, place(random)),
                           Vector3(size(random), size(random), size(random)));
    }
    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs;
    for (int step = 0; step < 5; ++step) {
        broadPhase.FindPairs(boxes, pairs);
        std::sort(pairs.begin(), pairs.end());
        const auto expected = EveryTouchingPair(boxes);
        // Guards against a comparison of two empty lists, which would pass without testing
        // anything.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(pairs, expected) << "step " << step;
        for (Bounds& box : boxes) {
            // Moves a box by up to 2 m along X and Z (40 * 0.05) before the next search.
            box.center += Vector3(place(random), 0.0f, place(random)) * 0.05f;
        }
    }
    // Going from 300 boxes to 10 shows that nothing is left of the old ones: an index of 10 or
    // more in the answer would fail the comparison.
    boxes.resize(10);
    broadPhase.FindPairs(boxes, pairs);
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, EveryTouchingPair(boxes));
}

// A ground far larger than the grid's cells, boxes of many sizes: the pairs and the region queries are
// exactly those of testing every box.
TEST(BroadPhaseTest, LargeAndSmallBoxesGiveThePairsAndQueriesOfTestingEveryBox) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f);
    std::uniform_real_distribution<float> size(0.1f, 3.0f);
    // The ground is index 0 and the wide box added after the loop has the last index, so a large
    // box appears both as the first and as the second half of a pair.
    std::vector<Bounds> boxes{Bounds({0.0f, -1.0f, 0.0f}, {200.0f, 1.0f, 200.0f})};
    for (int i = 0; i < 2000; ++i) {
        boxes.emplace_back(Vector3(place(random), place(random) * 0.02f, place(random)),
                           Vector3(size(random), size(random), size(random)));
    }
    boxes.emplace_back(Vector3(10.0f, 0.0f, 10.0f), Vector3(30.0f, 2.0f, 30.0f));
    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs;
    broadPhase.FindPairs(boxes, pairs);
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, EveryTouchingPair(boxes));

    // The regions are a small one, one of 500 m that takes in all the boxes, and one of no size at
    // all, which must still find the boxes around its point.
    for (const Bounds& region :
         {Bounds({5.0f, 0.0f, 5.0f}, {4.0f, 1.0f, 4.0f}), Bounds({}, {500.0f, 9.0f, 500.0f}),
          Bounds({-59.0f, 0.5f, 59.0f}, {0.0f, 0.0f, 0.0f})}) {
        std::vector<int> found;
        broadPhase.Query(region, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, EveryBoxIn(boxes, region));
    }
}

// A segment's query answers at least every box the segment passes through, each once.
TEST(BroadPhaseTest, ASegmentFindsEveryBoxItPassesThroughOnce) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 1000; ++i) {
        // The boxes reach 0.45 m above and below zero, and the segments run between heights 0.3
        // and -0.2. The height therefore rules out no box, and X and Z alone decide.
        boxes.emplace_back(Vector3(place(random), 0.0f, place(random)), Vector3(0.7f, 0.9f, 0.7f));
    }
    BroadPhase broadPhase;
    broadPhase.Build(boxes);
    for (int trial = 0; trial < 20; ++trial) {
        const Vector3 from(place(random), 0.3f, place(random));
        const Vector3 to(place(random), -0.2f, place(random));
        std::vector<int> found;
        broadPhase.QuerySegment(from, to, found);
        // The copy is sorted but keeps its duplicates: adjacent_find needs equal indices side by
        // side to notice a box answered twice, and the binary search below needs the order.
        std::vector<int> unique = found;
        std::sort(unique.begin(), unique.end());
        EXPECT_EQ(std::adjacent_find(unique.begin(), unique.end()), unique.end());
        // Sample the segment finely: every box a sample lies in must be answered.
        for (int step = 0; step <= 500; ++step) {
            // A segment is at most about 141 m long, so 501 samples lie less than 0.3 m apart,
            // well under a box's width of 0.7. The check runs one way only: boxes answered beyond
            // those sampled are allowed.
            const Vector3 point = Vector3::LerpUnclamped(from, to, static_cast<float>(step) / 500.0f);
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
                if (boxes[static_cast<std::size_t>(i)].Contains(point)) {
                    ASSERT_TRUE(std::binary_search(unique.begin(), unique.end(), i)) << "trial " << trial;
                }
            }
        }
    }
}

// Many small steps, as a park's walkers make: a few boxes cross into other cells at each, one grows over
// most of the ground and shrinks back, and the pairs and queries stay those of testing every box, whether
// the moved boxes wait beside the grid or the grid was filed again.
TEST(BroadPhaseTest, BoxesThatMoveALittleAtEachStepKeepThePairsAndQueriesExact) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::uniform_real_distribution<float> nudge(-0.3f, 0.3f);
    std::uniform_int_distribution<int> pick(0, 249);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 250; ++i) {
        boxes.emplace_back(Vector3(place(random), 0.0f, place(random)),
                           Vector3(0.5f + 0.01f * static_cast<float>(i % 7), 1.0f, 0.5f));
    }
    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs;
    for (int step = 0; step < 80; ++step) {
        // The same box may be picked more than once in a step, so at most 12 of the 250 move.
        for (int moved = 0; moved < 12; ++moved) {
            boxes[static_cast<std::size_t>(pick(random))].center +=
                Vector3(nudge(random), 0.0f, nudge(random));
        }
        if (step == 30) {
            // Extents are half sizes, so box 5 is 80 m wide from step 30 and 1 m wide again from
            // step 40.
            boxes[5].extents = {40.0f, 1.0f, 40.0f};
        } else if (step == 40) {
            boxes[5].extents = {0.5f, 1.0f, 0.5f};
        }
        broadPhase.FindPairs(boxes, pairs);
        std::sort(pairs.begin(), pairs.end());
        ASSERT_EQ(pairs, EveryTouchingPair(boxes)) << "step " << step;
        const Bounds region(Vector3(place(random), 0.0f, place(random)), Vector3(6.0f, 1.0f, 6.0f));
        std::vector<int> found;
        broadPhase.Query(region, found);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, EveryBoxIn(boxes, region)) << "step " << step;
    }
    // The extent must fit the boxes as they stand after the last step. One that only ever grew
    // would still hold the 80 m of box 5 and fail here.
    Vector3 low = boxes.front().min();
    Vector3 high = boxes.front().max();
    for (const Bounds& box : boxes) {
        low = Vector3::Min(low, box.min());
        high = Vector3::Max(high, box.max());
    }
    const Bounds& extent = broadPhase.extent();
    EXPECT_LT((extent.min() - low).magnitude(), 1e-4f);
    EXPECT_LT((extent.max() - high).magnitude(), 1e-4f);
}

TEST(BroadPhaseTest, TouchingFacesCountAndNoBoxesGiveNoPairs) {
    BroadPhase broadPhase;
    // The list starts with a leftover pair to show that FindPairs empties it even when there are
    // no boxes.
    std::vector<std::pair<int, int>> pairs{{0, 1}};
    broadPhase.FindPairs({}, pairs);
    EXPECT_TRUE(pairs.empty());
    // The second argument is the full size, so the first box ends at x = 0.5 and the second begins
    // there.
    const std::vector<Bounds> boxes{Bounds({0.0f, 0.0f, 0.0f}, Vector3::one()),
                                    Bounds({1.0f, 0.0f, 0.0f}, Vector3::one())};
    broadPhase.FindPairs(boxes, pairs);
    EXPECT_THAT(pairs, testing::ElementsAre(std::make_pair(0, 1)));
}

}  // namespace

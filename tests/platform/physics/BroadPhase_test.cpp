#include "platform/physics/BroadPhase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using platform::Bounds;
using platform::BroadPhase;
using platform::Vector3;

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

TEST(BroadPhaseTest, FindsExactlyThePairsThatTouchAsTheBoxesMove) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-40.0f, 40.0f);
    std::uniform_real_distribution<float> size(0.2f, 4.0f);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.emplace_back(Vector3(place(random), place(random) * 0.05f, place(random)),
                           Vector3(size(random), size(random), size(random)));
    }
    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs;
    for (int step = 0; step < 5; ++step) {
        broadPhase.FindPairs(boxes, pairs);
        std::sort(pairs.begin(), pairs.end());
        const auto expected = EveryTouchingPair(boxes);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(pairs, expected) << "step " << step;
        for (Bounds& box : boxes) {
            box.center += Vector3(place(random), 0.0f, place(random)) * 0.05f;
        }
    }
    boxes.resize(10);
    broadPhase.FindPairs(boxes, pairs);
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, EveryTouchingPair(boxes));
}

TEST(BroadPhaseTest, TouchingFacesCountAndNoBoxesGiveNoPairs) {
    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs{{0, 1}};
    broadPhase.FindPairs({}, pairs);
    EXPECT_TRUE(pairs.empty());
    const std::vector<Bounds> boxes{Bounds({0.0f, 0.0f, 0.0f}, Vector3::one()),
                                    Bounds({1.0f, 0.0f, 0.0f}, Vector3::one())};
    broadPhase.FindPairs(boxes, pairs);
    EXPECT_THAT(pairs, testing::ElementsAre(std::make_pair(0, 1)));
}

}  // namespace

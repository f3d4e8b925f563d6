#include "game/park/facilities/WaitingLines.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Vector3;
using Lines = WaitingLines<int>;

void ExpectNear(const Vector3& actual, const Vector3& expected, int slot) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "slot " << slot;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "slot " << slot;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "slot " << slot;
}

// A line of two corners 1.5 apart walks there and back: slots at 0 and 0.75 on each way.
TEST(WaitingLinesTest, SlotsLieEveryThreeQuartersAlongTheClosedPolyline) {
    const std::vector<Vector3> slots = Lines::Slots({{0, 0, 0}, {0, 0, 1.5f}});
    const std::vector<Vector3> expected = {{0, 0, 0}, {0, 0, 0.75f}, {0, 0, 1.5f}, {0, 0, 0.75f}};
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ExpectNear(slots[i], expected[i], static_cast<int>(i));
    }
}

// Three corners give three segments, the last from corner 2 back to corner 0.
TEST(WaitingLinesTest, ThreeCornersGiveThreeSegments) {
    const std::vector<Vector3> slots = Lines::Slots({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // 0 and 0.75 on the first two segments; the way back (about 1.414) holds 0 and 0.75 too.
    ASSERT_EQ(slots.size(), 6u);
    ExpectNear(slots[4], {1, 0, 1}, 4);
    ExpectNear(slots[5], {1 - 0.75f / 1.41421356f, 0, 1 - 0.75f / 1.41421356f}, 5);
}

TEST(WaitingLinesTest, ZeroLengthSegmentsGiveNoSlots) {
    EXPECT_TRUE(Lines::Slots({{2, 0, 2}, {2, 0, 2}}).empty());
    EXPECT_EQ(Lines::Slots({{0, 0, 0}, {0, 0, 0}, {0, 0, 0.75f}}).size(), 2u);
}

Lines ThreeLines(int slots) {
    Lines lines;
    lines.Reset(3);
    std::vector<Vector3> positions;
    for (int i = 0; i < slots; ++i) {
        positions.push_back({0, 0, 0.75f * static_cast<float>(i)});
    }
    for (int line = 0; line < 3; ++line) {
        lines.SetSlots(line, positions);
    }
    return lines;
}

TEST(WaitingLinesTest, ThreeLinesAndSevenVisitorsAreDealtInTurn) {
    Lines lines = ThreeLines(4);
    const std::vector<int> expectedLine = {0, 1, 2, 0, 1, 2, 0};
    const std::vector<int> expectedIndex = {0, 0, 0, 1, 1, 1, 2};
    for (int visitor = 0; visitor < 7; ++visitor) {
        const int line = lines.Join(visitor);
        EXPECT_EQ(line, expectedLine[static_cast<std::size_t>(visitor)]) << "visitor " << visitor;
        EXPECT_EQ(lines.IndexOf(line, visitor), expectedIndex[static_cast<std::size_t>(visitor)])
            << "visitor " << visitor;
    }
    EXPECT_EQ(lines.totalCount(), 7);
}

TEST(WaitingLinesTest, TheFrontLeavingMovesEveryoneUp) {
    Lines lines;
    lines.Reset(1);
    lines.SetSlots(0, Lines::Slots({{0, 0, 0}, {0, 0, 3}}));
    for (int visitor = 0; visitor < 4; ++visitor) {
        lines.Join(visitor);
    }
    ASSERT_TRUE(lines.Leave(0, 0));
    EXPECT_EQ(lines.IndexOf(0, 1), 0);
    EXPECT_EQ(lines.IndexOf(0, 3), 2);
    EXPECT_FALSE(lines.Leave(0, 0)) << "a visitor already gone";
    EXPECT_FALSE(lines.Leave(5, 1)) << "a line the building does not have";
}

// A line without a free slot passes the newcomer to the shortest line; with every line full the
// newcomer stands on the last slot of its line instead of past it.
TEST(WaitingLinesTest, TheOverflowStaysInRange) {
    Lines lines = ThreeLines(1);
    lines.Leave(0, -1);
    EXPECT_EQ(lines.Join(10), 0);
    EXPECT_EQ(lines.Join(11), 1);
    EXPECT_EQ(lines.Join(12), 2);
    lines.Leave(1, 11);
    EXPECT_EQ(lines.Join(13), 1) << "line 0 is full, so the visitor goes to the empty line 1";
    const int line = lines.Join(14);
    const int index = lines.IndexOf(line, 14);
    EXPECT_EQ(index, 1);
    ExpectNear(lines.SlotPosition(line, index), {0, 0, 0}, index);
}

}  // namespace

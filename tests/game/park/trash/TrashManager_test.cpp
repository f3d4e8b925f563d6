/*
 * Checks how the trash manager reads a number out of an object's name and how it orders its boxes
 * by that number. The name parsing is tested as a plain static call, while the ordering needs the
 * engine fixture, real game objects and one frame.
 */
#include "game/park/trash/TrashManager.h"

#include <gtest/gtest.h>

#include "game/park/trash/TrashBox.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using TALMERIX::TrashBox;
using TALMERIX::TrashManager;

TEST(TrashManager, TheNumberOfANameIsItsFirstRunOfDigits) {
    EXPECT_EQ(TrashManager::NumberIn("TrashBox"), 0);
    EXPECT_EQ(TrashManager::NumberIn("TrashBox2"), 2);
    // Reading stops at the first character after the digits, so the 7 is neither used nor joined
    // on to make 37.
    EXPECT_EQ(TrashManager::NumberIn("Box3_7"), 3);
    EXPECT_EQ(TrashManager::NumberIn("Box_10"), 10);
    EXPECT_EQ(TrashManager::NumberIn(""), 0);
}

class TrashManagerTest : public testing_support::EngineFixture {};

// Boxes numbered 10, none, 2 and a second 2 register in that order; the start sorts them stably.
TEST_F(TrashManagerTest, TheStartSortsTheBoxesByTheirNumberKeepingTiesInOrder) {
    for (const char* name : {"TrashBox10", "TrashBox", "TrashBox2", "Trash2Box_9"}) {
        platform::GameObject::Create(name)->AddComponent<TrashBox>();
    }
    // The list is sorted at the start, so a frame has to pass before its order means anything.
    engine().RunFrames(1);
    std::vector<std::string> names;
    for (const auto& box : TrashManager::Instance().trashBoxes) {
        names.push_back(box->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TrashBox", "TrashBox2", "Trash2Box_9", "TrashBox10"}));
}

}  // namespace

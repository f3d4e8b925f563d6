#include "game/characters/workers/CleanWorker.h"

#include <gtest/gtest.h>

#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::TrashBox;
using TALMERIX::TrashType;
using TALMERIX::Component::Worker::CleanWorker;

// A cleaner living at (5, 0, 5) whose work area is the 10 m round (10, 0, 10).
class CleanWorkerTest : public testing_support::WorkerTest {
protected:
    CleanWorker& Cleaner() {
        WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {10, 0, 10}, 10.0f, true);
        Restore();
        return *static_cast<CleanWorker*>(slot._workerComponent.Get());
    }
    // Runs until the cleaner has carried something and stands with an empty stack again; answers the most
    // it carried at once.
    int UntilEmptied(CleanWorker& cleaner, int seconds) {
        int most = 0;
        const bool emptied = engine().RunUntil(60 * seconds, [&] {
            most = std::max(most, cleaner.CarriedCount());
            return most > 0 && cleaner.CarriedCount() == 0;
        });
        EXPECT_TRUE(emptied) << "waited for the cleaner to empty its stack";
        return most;
    }
};

// With a power of 1 the cleaner carries one cup a trip; with 2.9 it carries three (it picks up while its
// power is above what it carries), though a server or carrier of that power would stop at two.
TEST_F(CleanWorkerTest, ThePowerDecidesHowManyCupsATripTakes) {
    struct Case {
        float power;
        int carried;
    };
    for (const Case c : {Case{1.0f, 1}, Case{2.9f, 3}}) {
        SCOPED_TRACE(c.power);
        TearDown();
        SetUp();
        Box("TrashBox1", {10, 0, 3}, {TrashType::Cup, TrashType::Trash});
        CleanWorker& cleaner = Cleaner();
        cleaner.actualPower = c.power;
        for (int i = 0; i < 4; ++i) {
            Litter(TrashType::Cup, {8.0f + static_cast<float>(i), 0, 12});
        }
        EXPECT_EQ(UntilEmptied(cleaner, 40), c.carried);
    }
}

// The nearest box refuses cups: the cleaner carries its cup to the farther one that takes it.
TEST_F(CleanWorkerTest, TheNearestBoxThatRefusesCupsIsSkipped) {
    TrashBox& near = Box("TrashBox1", {10, 0, 14}, {TrashType::Trash});
    TrashBox& far = Box("TrashBox2", {10, 0, 2}, {TrashType::Cup});
    CleanWorker& cleaner = Cleaner();
    Litter(TrashType::Cup, {10, 0, 12});
    UntilEmptied(cleaner, 30);
    EXPECT_EQ(cleaner.trashBox.Get(), &far);
    EXPECT_LT(FlatDistance(cleaner.transform().position(), far.GetClearPosition()), 1.0f);
    EXPECT_GT(FlatDistance(cleaner.transform().position(), near.GetClearPosition()), 5.0f);
}

// With no box that takes the load, the cleaner stands with it and keeps searching.
TEST_F(CleanWorkerTest, WithoutABoxThatTakesTheLoadTheCleanerStandsAndSearches) {
    Box("TrashBox1", {10, 0, 3}, {TrashType::FoodTrash});
    CleanWorker& cleaner = Cleaner();
    Litter(TrashType::Cup, {10, 0, 12});
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&cleaner] { return cleaner.CarriedCount() == 1; }));
    engine().RunFor(5.0);
    EXPECT_EQ(cleaner.CarriedCount(), 1);
    EXPECT_FALSE(cleaner.trashBox);
    EXPECT_TRUE(cleaner.cancel.has_value()) << "a search is pending";
}

// The avatar takes the towel first: the cleaner gives up and searches again, carrying nothing.
TEST_F(CleanWorkerTest, AnItemTheAvatarTakesFirstMakesTheCleanerGiveUp) {
    Box("TrashBox1", {10, 0, 3}, {TrashType::Cup, TrashType::Trash});
    CleanWorker& cleaner = Cleaner();
    Trashes& towel = Litter(TrashType::Trash, {14, 0, 14});
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&cleaner] { return static_cast<bool>(cleaner._trashes); }))
        << "waited for the choice";
    avatar().transform().set_position(towel.transform().position());
    ASSERT_TRUE(engine().RunUntil(60 * 2, [&towel] { return towel.isCarriage; }));
    engine().RunFor(8.0);
    EXPECT_EQ(cleaner.CarriedCount(), 0);
    EXPECT_EQ(avatar().GetObjectCount(), 1);
}

}  // namespace

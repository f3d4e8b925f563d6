/*
 * Checks which renderers a facility's see-through volume collects and how large its box is at a
 * given level. Each test builds a ride whose root gets the volume, changes the facility's level,
 * variant or materials, and then reads the volume's mesh list or collider size. The list is
 * refreshed through OnClear, so tests call that after a change and before looking at it.
 */
#include "game/park/facades/FacilityBehindSystem.h"

#include <gtest/gtest.h>

#include "game/park/facilities/BuildingSetController.h"
#include "tests/support/FacilityFixture.h"
#include "tests/support/SeeThroughFacility.h"

namespace {

using TALMERIX::FacilityBehindSystem;

class FacilityBehindSystemTest : public testing_support::FacilityTest {
protected:
    // Builds a ride with one model at level 0, two at level 1 and one at level 2. The root
    // callback sets volume_, so a test must call this before it touches the volume. The sizes are
    // captured by value and become the volume's per-level box sizes; an empty list leaves the
    // 4x4x4 box as it is.
    Parts MakeRide(int level, std::vector<platform::Vector3> sizes = {}) {
        Layout layout;
        layout.key = FacilityKeys::KidsRide01;
        layout.level = level;
        layout.variants = {1, 2, 1};
        layout.root = [this, sizes](platform::GameObject& root) {
            volume_ = &testing_support::AddSeeThrough(root, {4, 4, 4});
            volume_->levelColSizes = sizes;
        };
        return Make(layout);
    }

    FacilityBehindSystem* volume_ = nullptr;
};

TEST_F(FacilityBehindSystemTest, TheFacilityMakesItsVolumeATriggerAndKnowsIt) {
    const Parts ride = MakeRide(0);
    EXPECT_TRUE(volume_->col->isTrigger());
    EXPECT_EQ(ride.facility->facilityBehindSys.Get(), volume_);
    EXPECT_EQ(volume_->facility.Get(), ride.facility);
}

TEST_F(FacilityBehindSystemTest, ALockedFacilityCollectsNothingAndABuiltOneItsLevelZeroModel) {
    const Parts ride = MakeRide(-1);
    // At level -1 there is no built model to take parts from, so a refresh must leave the list
    // empty.
    volume_->OnClear();
    EXPECT_TRUE(volume_->meshes.empty());
    ride.facility->_buildingSetController->UnLock(0);
    volume_->OnClear();
    ASSERT_EQ(volume_->meshes.size(), 1u);
    EXPECT_EQ(volume_->meshes[0].Get(), &testing_support::FacadeOf(ride.Model(0, 0)));
}

TEST_F(FacilityBehindSystemTest, TheCollectedPartsFollowTheLevelAndVariant) {
    const Parts ride = MakeRide(1);
    // The variant is changed in the record after the ride was built, so the refresh has to read
    // the record again to reach model (1, 1) and not (1, 0).
    ride.record().ModelingIndex = 1;
    volume_->OnClear();
    ASSERT_EQ(volume_->meshes.size(), 1u);
    EXPECT_EQ(volume_->meshes[0].Get(), &testing_support::FacadeOf(ride.Model(1, 1)));
}

struct MaterialCase {
    int queue;
    std::string shader;
    bool collected;
};

class FacadeMaterials : public FacilityBehindSystemTest, public testing::WithParamInterface<MaterialCase> {};

TEST_P(FacadeMaterials, OnlyFadingShadersInTheTransparentQueueAreCollected) {
    const Parts ride = MakeRide(0);
    auto* renderer = &testing_support::FacadeOf(ride.Model(0, 0));
    // The first material never qualifies, so the result rests on the second: one fitting material
    // in a later slot is enough, and the renderer is listed once.
    renderer->set_sharedMaterials({testing_support::FacadeMaterial(2000, "Standard"),
                                   testing_support::FacadeMaterial(GetParam().queue, GetParam().shader)});
    volume_->OnClear();
    EXPECT_EQ(volume_->meshes.size(), GetParam().collected ? 1u : 0u);
}

// 2999 and 3001 sit on either side of 3000 to show that the queue must match exactly; the last
// case has the right queue but the wrong shader.
INSTANTIATE_TEST_SUITE_P(Materials, FacadeMaterials,
                         testing::Values(MaterialCase{3000, "HybridToon/Lit", true},
                                         MaterialCase{3000, "HybridToon/Outline", true},
                                         MaterialCase{3000, "StylizedToon/Lit", true},
                                         MaterialCase{2999, "HybridToon/Lit", false},
                                         MaterialCase{3001, "HybridToon/Lit", false},
                                         MaterialCase{3000, "Standard", false}));

TEST_F(FacilityBehindSystemTest, AnUpgradeSizesTheVolumeForTheNewLevel) {
    const Parts ride = MakeRide(0, {{2, 2, 2}, {3, 3, 3}, {5, 5, 5}});
    EXPECT_EQ(volume_->col->size(), (platform::Vector3{2, 2, 2}));
    ride.facility->_buildingSetController->Upgrade(0, nullptr);
    engine().RunFrames(1);
    // Level 1 has two variants, so the upgrade takes effect with this confirm, and the box then
    // moves from size entry 0 to entry 1.
    ride.facility->ConfirmUpgrade(1, 0);
    EXPECT_EQ(volume_->col->size(), (platform::Vector3{3, 3, 3}));
}

TEST_F(FacilityBehindSystemTest, ALevelOutsideTheSizesKeepsTheVolume) {
    // Level 2 has no entry in a list of one, so the box keeps the 4x4x4 it was created with.
    MakeRide(2, {{2, 2, 2}});
    EXPECT_EQ(volume_->col->size(), (platform::Vector3{4, 4, 4}));
}

}  // namespace

/*
 * Checks how a ride's chair gathers used towels, how they change the ride's look and how they
 * leave again. The fixture builds the ride with the chair on its model and prepares the pooled
 * towels; `CreateTrash` then adds a towel at a point, and `GetTrash`, `ChairDirtyClear` or the
 * avatar takes it away. After each change the tests compare the chair's `towels` list with the
 * animator's `State` value, which must follow it unless the ride is broken.
 */
#include "game/park/chairs/Chair.h"

#include <gtest/gtest.h>

#include "game/data/pools/ObjectPool.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/animation/Animator.h"
#include "tests/support/FacilityFixture.h"

namespace {

using TALMERIX::Chair;
using TALMERIX::TrashType;
using TALMERIX::Component::Stackable::Trashes;

// A ride built at level 1, variant 2, with a chair of two towel points beside the avatar's start.
class ChairTest : public testing_support::FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        Layout layout;
        layout.key = FacilityKeys::KidsRide01;
        layout.level = 1;
        layout.variants = {1, 3, 3};
        layout.position = {10, 0, 10};
        // The fixture receives this callback through the layout and hands it the model, so
        // `chair_` is only usable once `Make` has run. The animator is attached before the chair,
        // ready for the look changes.
        layout.kind = [this](platform::GameObject& model) {
            auto* animator = model.AddComponent<platform::Animator>();
            animator->set_controller("Facilities/Facility");
            model.AddComponent<BuildingAnimController>()->anim = animator;
            chair_ = model.AddComponent<Chair>();
            for (int i = 0; i < 2; ++i) {
                chair_->trashPoint.emplace_back(&Child(model, "TowelPoint" + std::to_string(i))->transform());
            }
            chair_->towel1 = {platform::Material("Towel1", "Toon")};
            chair_->towel2 = {platform::Material("Towel2", "Toon")};
            chair_->towel3 = {platform::Material("Towel3", "Toon")};
        };
        ride_ = Make(layout);
        // Index 2 counts from zero and so selects the third colour, which the first test checks.
        ride_.record().ModelingIndex = 2;
        GiveTowelsASlot();
    }

    // The pooled towels' meshes get the one material slot a towel mesh has.
    static void GiveTowelsASlot() {
        // All three towels are taken out before one is returned. Returning each inside the first
        // loop could hand out the same object again and leave the others without a material slot.
        std::vector<platform::GameObject*> pooled;
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* item = ObjectPool::Instance().GetObjectFromPool("Trash");
            auto* towel = item->GetComponent<Trashes>();
            towel->_meshRenderer[static_cast<int>(TrashType::Trash)]->set_sharedMaterials(
                {std::make_shared<platform::Material>("Plain", "Standard")});
            pooled.emplace_back(item);
        }
        for (platform::GameObject* item : pooled) {
            ObjectPool::Instance().ReturnObjectToPool(item);
        }
    }

    // The values met in these tests are 1 for a clean ride at level 1, 3 while towels lie on it
    // and 4 when it is broken.
    float State() { return ride_.building->_buildingAnimController->anim->GetFloat("State"); }
    Trashes& Towel(int k) { return *chair_->towels.at(static_cast<std::size_t>(k)); }

    Parts ride_;
    Chair* chair_ = nullptr;
};

TEST_F(ChairTest, AVariantTwoFacilityLeavesTowelsOfTheThirdColour) {
    chair_->CreateTrash({});
    ASSERT_EQ(chair_->towels.size(), 1u);
    EXPECT_EQ(Towel(0).trashType(), TrashType::Trash);
    EXPECT_EQ(chair_->towelModel, TALMERIX::TowelColor::Towel3);
    auto materials = Towel(0)._meshRenderer[static_cast<int>(TrashType::Trash)]->sharedMaterials();
    ASSERT_EQ(materials.size(), 1u);
    // Only the start of the name is compared, so a material whose name carries a suffix after
    // `Towel3` still passes.
    EXPECT_EQ(materials[0]->name().rfind("Towel3", 0), 0u) << materials[0]->name();
    EXPECT_EQ(Towel(0).chair.Get(), chair_);
    EXPECT_EQ(Towel(0).transform().parent(), chair_->trashPoint[0].Get());
}

TEST_F(ChairTest, TheFacilityLooksDirtyUntilTheLastTowelIsTaken) {
    chair_->CreateTrash({});
    chair_->CreateTrash({});
    EXPECT_EQ(State(), 3.0f);
    chair_->GetTrash(Towel(0));
    EXPECT_EQ(State(), 3.0f);
    // Index 0 again, because the first call took its towel off the list and the remaining one
    // moved up.
    chair_->GetTrash(Towel(0));
    EXPECT_EQ(State(), 1.0f);
}

TEST_F(ChairTest, MoreTowelsThanPointsLeaveNoMore) {
    // Four requests meet two points: the first two each place a towel, and the other two add
    // nothing.
    for (int i = 0; i < 4; ++i) {
        chair_->CreateTrash({});
    }
    EXPECT_EQ(chair_->towels.size(), 2u);
}

TEST_F(ChairTest, TheBrokenLookWinsOverTheDirtyOne) {
    ride_.building->isBroken = true;
    chair_->CreateTrash({});
    // Taking the last towel refreshes the look as well, so this also shows that a broken ride does
    // not fall back to the clean value 1.
    chair_->GetTrash(Towel(0));
    EXPECT_EQ(State(), 4.0f);
}

TEST_F(ChairTest, AnUpgradeTakesEveryTowelBack) {
    chair_->CreateTrash({});
    chair_->CreateTrash({});
    // The object is remembered before the clear, since the list is empty afterwards and could no
    // longer lead to it.
    platform::GameObject& first = Towel(0).gameObject();
    chair_->ChairDirtyClear();
    EXPECT_TRUE(chair_->towels.empty());
    EXPECT_FALSE(first.activeSelf());
}

// Scene events leave the towels, with or without a position; the avatar walking over each takes it up
// like any loose towel, and the chair is clean once both are gone.
TEST_F(ChairTest, TowelsLeftBySceneEventsArePickedUpByTheAvatar) {
    // Towel points in the open, 2 m apart, so that each towel is walked over on its own.
    chair_->trashPoint.clear();
    for (const float x : {12.0f, 14.0f}) {
        platform::GameObject* point = platform::GameObject::Create("TowelPoint");
        point->transform().set_position({x, 0.0f, 10.0f});
        chair_->trashPoint.emplace_back(&point->transform());
    }
    // Calls by name, as scene events do: once without an argument and once with an array for the
    // position. Both must reach the same method and add a towel.
    ASSERT_TRUE(platform::TypeRegistry::Invoke(*chair_, "CreateTrash", nullptr));
    ASSERT_TRUE(platform::TypeRegistry::Invoke(*chair_, "CreateTrash", nlohmann::json::array({1, 2, 3})));
    ASSERT_EQ(chair_->towels.size(), 2u);
    EXPECT_EQ(Towel(1).transform().parent(), chair_->trashPoint[1].Get()) << "the position has no effect";
    EXPECT_EQ(Towel(0).gameObject().layer(), platform::LayerMask::NameToLayer("Item"))
        << "cleaners search the item layer";
    // A copy, because the chair's own list shrinks with each pickup. Indexing that list in the
    // loop would skip the second towel.
    const std::vector<platform::Ref<Trashes>> left = chair_->towels;
    engine().RunFrames(2);
    // Nothing is picked up from the starting place, so the counts awaited below begin at zero and
    // rise to 1 and then 2.
    EXPECT_EQ(avatar().GetObjectCount(), 0);
    for (std::size_t k = 0; k < left.size(); ++k) {
        // Checked before each pickup: the ride must still look dirty with two towels left and
        // again with one.
        EXPECT_EQ(State(), 3.0f) << "towels still lying: " << left.size() - k;
        avatar().transform().set_position(left[k]->transform().position());
        ASSERT_TRUE(
            engine().RunUntil(30, [this, k] { return avatar().GetObjectCount() == static_cast<int>(k) + 1; }))
            << "waited for the avatar to take towel " << k;
        EXPECT_TRUE(left[k]->isCarriage);
    }
    EXPECT_TRUE(chair_->towels.empty());
    EXPECT_EQ(State(), 1.0f);
}

}  // namespace

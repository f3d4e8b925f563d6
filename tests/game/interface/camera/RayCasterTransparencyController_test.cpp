/*
 * Checks the loop that casts a ray between the main camera and the avatar and fades the facility
 * standing in between. It looks only while the avatar moves: a hit fades that facility to an alpha
 * of 0.3, and hitting another one or the avatar itself brings the previous one back to 1.
 * lastHitRenderer remembers what is faded, and the loop ends with its component or when the static
 * isCancel flag is raised.
 */
#include "game/interface/camera/RayCasterTransparencyController.h"

#include <gtest/gtest.h>

#include "game/data/helpers/ExtensionMethods.h"
#include "platform/render/cameras/Camera.h"
#include "tests/support/FacilityFixture.h"
#include "tests/support/SeeThroughFacility.h"

namespace {

using TALMERIX::FacilityBehindSystem;
using TALMERIX::RayCasterTransparencyController;

// The main camera looks down the z axis at the avatar; two built rides F and G stand in the camera's way,
// the avatar walks from behind F to behind G, and the check fades what hides it.
class OcclusionTest : public testing_support::FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        platform::GameObject* eye = platform::GameObject::Create("MainCamera");
        eye->set_tag("MainCamera");
        eye->transform().set_position({0, 1, -20});
        eye->AddComponent<platform::Camera>();
        f_ = Ride(FacilityKeys::KidsRide01, {0, 0, -10});
        g_ = Ride(FacilityKeys::Rail01, {6, 0, -10});
        platform::GameObject* object = platform::GameObject::Create("Occlusion");
        // The object stays inactive until the layer mask is set, so the component does not start
        // with an empty mask.
        object->SetActive(false);
        controller_ = object->AddComponent<RayCasterTransparencyController>();
        // The Player layer is in the mask so that the ray can end on the avatar, which is how a
        // clear view is recognised.
        controller_->raycastLayer =
            static_cast<int>(platform::LayerMask::BitOf(platform::LayerMask::NameToLayer("FacilityBehind")) |
                             platform::LayerMask::BitOf(platform::LayerMask::NameToLayer("Player")));
        object->SetActive(true);
        avatar().transform().set_position({0, 0, 0});
        engine().RunFrames(1);
    }

    void TearDown() override {
        // The flag is static; left raised, it would stop the loop in the tests that follow.
        TALMERIX::ExtensionMethods::isCancel = false;
        FacilityTest::TearDown();
    }

    Parts Ride(FacilityKeys key, platform::Vector3 position) {
        Layout layout;
        layout.key = key;
        layout.level = 0;
        layout.position = position;
        layout.root = [](platform::GameObject& root) { testing_support::AddSeeThrough(root, {4, 4, 4}); };
        return Make(layout);
    }

    static float Alpha(const Parts& ride) {
        return testing_support::FacadeOf(ride.Model(0, 0)).sharedMaterial()->color().a;
    }
    void Walk(platform::Vector3 to) {
        // Moving has to be set along with the position, since a change of place alone triggers no
        // check.
        avatar().moving = true;
        avatar().transform().set_position(to);
    }

    Parts f_;
    Parts g_;
    RayCasterTransparencyController* controller_ = nullptr;
};

TEST_F(OcclusionTest, NoRayWhileTheAvatarStands) {
    avatar().moving = false;
    engine().RunFor(1.0);
    EXPECT_FLOAT_EQ(Alpha(f_), 1.0f);
    EXPECT_FALSE(controller_->lastHitRenderer);
}

TEST_F(OcclusionTest, WalkingFromBehindFToBehindGFadesFBackAndGOut) {
    Walk({0, 0, 0});
    engine().RunFor(0.6);
    EXPECT_NEAR(Alpha(f_), 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(g_), 1.0f);
    avatar().moving = false;
    engine().RunFor(0.6);
    EXPECT_NEAR(Alpha(f_), 0.3f, 1e-3f) << "a facility stays faded while the avatar stands";
    // The camera is at z -20 and the rides at z -10, halfway to the avatar, so the line crosses
    // them at half the avatar's x. An x of 12 gives 6, the centre of G, and 0 gives F.
    Walk({12, 0, 0});
    engine().RunFor(0.6);
    EXPECT_NEAR(Alpha(f_), 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(g_), 0.3f, 1e-3f);
}

TEST_F(OcclusionTest, TheOpenViewFadesTheFacilityBack) {
    Walk({0, 0, 0});
    engine().RunFor(0.6);
    // An x of -12 crosses the rides' row at -6, clear of both F at 0 and G at 6.
    Walk({-12, 0, 0});
    engine().RunFor(0.6);
    EXPECT_NEAR(Alpha(f_), 1.0f, 1e-3f) << "the ray met the avatar, not a see-through volume";
    EXPECT_FALSE(controller_->lastHitRenderer);
}

struct Unfadeable {
    int queue;
    bool renderingMode;
};

class UnfadeableMaterials : public OcclusionTest, public testing::WithParamInterface<Unfadeable> {};

TEST_P(UnfadeableMaterials, NeverFade) {
    auto material =
        testing_support::FacadeMaterial(GetParam().queue, "HybridToon/Lit", GetParam().renderingMode);
    auto* renderer = &testing_support::FacadeOf(f_.Model(0, 0));
    // Slot 0 holds a material that can fade and slot 1 the one under test, so the fade of slot 0
    // proves that the ray did hit.
    renderer->set_sharedMaterials({testing_support::FacadeMaterial(), material});
    Walk({0, 0, 0});
    engine().RunFor(0.6);
    EXPECT_NEAR(renderer->sharedMaterials()[0]->color().a, 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterials()[1]->color().a, 1.0f);
}

// A material fades only with queue 3000 and the rendering mode on; each case breaks one of the
// two, with 2999 and 3001 showing that the queue must match exactly.
INSTANTIATE_TEST_SUITE_P(Materials, UnfadeableMaterials,
                         testing::Values(Unfadeable{2999, true}, Unfadeable{3001, true},
                                         Unfadeable{3000, false}));

TEST_F(OcclusionTest, DestroyingTheComponentWhileTheAvatarStandsEndsTheLoop) {
    platform::Object::Destroy(&controller_->gameObject());
    engine().RunFrames(2);
    // The avatar walks only after the destruction, so a loop still running would now fade F.
    Walk({0, 0, 0});
    engine().RunFor(0.6);
    EXPECT_FLOAT_EQ(Alpha(f_), 1.0f);
}

TEST_F(OcclusionTest, AStageChangeStopsTheLoopAtItsNextCheck) {
    Walk({0, 0, 0});
    engine().RunFor(0.3);
    TALMERIX::ExtensionMethods::isCancel = true;
    // The pause gives the loop time to reach its next check and end before the avatar moves behind
    // G.
    engine().RunFor(0.5);
    Walk({12, 0, 0});
    engine().RunFor(0.6);
    EXPECT_FLOAT_EQ(Alpha(g_), 1.0f);
}

}  // namespace

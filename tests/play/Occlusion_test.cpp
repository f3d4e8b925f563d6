#include <gtest/gtest.h>

#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

// The park of the fixture save: the ticket office built, the rest locked.
constexpr const char* kStage1Save =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0}}})";

// The alpha of the ticket office's walls as the player sees them.
float WallAlpha() {
    const auto* office = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    const platform::Transform* model = office->transform().GetChild(0)->GetChild(0);
    const auto* walls = model->GetChild(0)->gameObject().GetComponent<platform::MeshRenderer>();
    return walls->sharedMaterial()->color().a;
}

platform::Vector3 Behind() {
    return FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice)->transform().position() +
           platform::Vector3{0.0f, 0.0f, 2.5f};
}

class OcclusionPlay : public testing_support::GameTest {};

// The camera looks over the avatar's shoulder; the player walks behind the ticket office and its walls
// fade so that the avatar stays in sight; walking back into the open brings the walls back.
TEST_F(OcclusionPlay, TheTicketOfficeFadesWhileTheAvatarWalksBehindIt) {
    PlantJson("Stage1", kStage1Save);
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine&) { return WallAlpha() == 1.0f ? 0 : 2; },
        [](platform::Engine& engine) {
            bool faded = false;
            const bool arrived = testing_support::WalkTo(
                engine, Behind(), [&faded] { faded = faded || WallAlpha() < 0.31f; }, 60 * 10);
            return arrived && (faded || engine.RunUntil(60, [] { return WallAlpha() < 0.31f; })) ? 0 : 3;
        },
        [](platform::Engine& engine) {
            engine.RunFor(1.0);
            return WallAlpha() < 0.31f ? 0 : 4;
        },
        [](platform::Engine& engine) {
            bool back = false;
            const bool arrived = testing_support::WalkTo(
                engine, {-6.0f, 0.0f, -4.0f}, [&back] { back = back || WallAlpha() > 0.99f; }, 60 * 10);
            return arrived && back ? 0 : 5;
        },
    });
    EXPECT_EQ(step, 0) << FailedWait(
        step, {"Stage1 to become playable", "the ticket office to show its walls whole",
               "the walls to fade while the avatar walks behind the ticket office",
               "the walls to stay faded while the avatar stands behind it",
               "the walls to come back once the avatar walks into the open"});
}

}  // namespace

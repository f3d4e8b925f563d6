/*
 * Builds one worker area from two placed objects, a look point and a radius, and checks that the
 * four values come back together as one WorkPositionSet. It then adds a WorkerAreaManager and
 * checks that the WorkerManager singleton refers to it with no further wiring.
 */
#include <gtest/gtest.h>

#include "game/characters/workers/WorkerAreaManager.h"
#include "game/characters/workers/WorkerAreaSetUp.h"
#include "game/characters/workers/WorkerManager.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using TALMERIX::WorkerAreaManager;
using TALMERIX::WorkerAreaSetUp;

class WorkerAreaTest : public testing_support::EngineFixture {};

// A set-up reads its points when it is created; the manager makes itself known to the worker manager.
TEST_F(WorkerAreaTest, TheAreaIsBuiltFromItsPointsAndTheManagerRegisters) {
    platform::GameObject* object = platform::GameObject::Create("CleanArea");
    // The object is off while the component is added and its fields are filled, then switched on;
    // with an active object the set-up would start while its two transforms are still unset.
    object->SetActive(false);
    platform::GameObject* generate = platform::GameObject::Create("Generate");
    generate->transform().set_position({1, 0, 2});
    platform::GameObject* working = platform::GameObject::Create("Working");
    working->transform().set_position({5, 0, -3});
    auto* area = object->AddComponent<WorkerAreaSetUp>();
    area->_workerGeneratePos = &generate->transform();
    area->_workingArea = &working->transform();
    area->_workerLookAtPos = {0, 0, 9};
    area->searchRadius = 7.0f;
    object->SetActive(true);

    const TALMERIX::WorkPositionSet data = area->GetWorkingAreaData();
    EXPECT_EQ(data.originPos, platform::Vector3(1, 0, 2));
    EXPECT_EQ(data.workingPos, platform::Vector3(5, 0, -3));
    EXPECT_EQ(data.lookPos, platform::Vector3(0, 0, 9));
    EXPECT_FLOAT_EQ(data.workingRadius, 7.0f);

    auto* manager = platform::GameObject::Create("Areas")->AddComponent<WorkerAreaManager>();
    manager->cleanWorkerArea.emplace_back(area);
    // No frame runs after AddComponent, so the manager has to register at once and not in a later
    // update.
    EXPECT_EQ(TALMERIX::WorkerManager::Instance().areaManager.Get(), manager);
}

}  // namespace

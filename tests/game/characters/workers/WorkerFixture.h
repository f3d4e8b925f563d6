#pragma once

#include <string>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/interface/ProductionManager.h"
#include "game/park/trash/TrashBox.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavMeshWalkable.h"
#include "platform/physics/LayerMask.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/AvatarFixture.h"

namespace testing_support {

// The shipped tables and worker templates over a 60 x 60 m walkable floor, with the avatar at the origin,
// and the means to make worker slots, loose items and trash boxes. Presentations are skipped (developer
// mode), so hires and upgrades run without the camera.
class WorkerTest : public AvatarTest {
protected:
    using MoveWorker = TALMERIX::Component::Worker::MoveWorker;
    using WorkerSet = TALMERIX::Component::Worker::WorkerSet;
    using Trashes = TALMERIX::Component::Stackable::Trashes;

    void SetUp() override {
        AvatarTest::SetUp();
        auto* floor = platform::GameObject::Create("Floor")->AddComponent<platform::NavMeshWalkable>();
        floor->shape = platform::NavMeshShape::Quad;
        floor->size = {60.0f, 0.0f, 60.0f};
        platform::NavMeshSystem::Current().Rebuild(platform::SceneManager::GetActiveScene());
        TALMERIX::ProductionManager::Instance().cheat = true;
        engine().RunFrames(1);
    }

    // A slot of `type` at `position` whose worker lives there and works within `radius` of `area`; when
    // `hired`, its record says so, and the manager's start brings the worker back.
    WorkerSet& Slot(Enums::WorkType type, platform::Vector3 position, platform::Vector3 area, float radius,
                    bool hired) {
        platform::GameObject* object =
            platform::GameObject::Create(platform::Enum<Enums::WorkType>::Name(type) + "01");
        object->transform().set_position(position);
        platform::GameObject* centre = platform::GameObject::Create("WorkingArea");
        centre->transform().set_position(area);
        centre->transform().SetParent(&object->transform());
        object->SetActive(false);
        WorkerSet* slot = object->AddComponent<WorkerSet>();
        slot->workType = type;
        slot->workingArea = &centre->transform();
        slot->searchRadius = radius;
        slot->workerLookAtPos = position + platform::Vector3(0, 0, -5);
        slot->trashTypes = {TALMERIX::TrashType::Cup, TALMERIX::TrashType::Trash};
        slot->workerData().HireWorker = hired;
        object->SetActive(true);
        return *slot;
    }
    // Lets the manager start (it restores the hired workers) and the models go on.
    void Restore() { engine().RunFor(0.2); }

    // A loose item of `kind` on the layer the workers search.
    Trashes& Litter(TALMERIX::TrashType kind, platform::Vector3 position) {
        platform::GameObject& item = LooseItem(kind, position);
        item.set_layer(platform::LayerMask::NameToLayer("Item"));
        return *item.GetComponent<Trashes>();
    }
    // A trash box at `position` taking `kinds`, its unload point 1.2 m before it.
    TALMERIX::TrashBox& Box(const std::string& name, platform::Vector3 position,
                            std::vector<TALMERIX::TrashType> kinds) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->transform().set_position(position);
        object->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        object->SetActive(false);
        auto* box = object->AddComponent<TALMERIX::TrashBox>();
        box->trashtype = std::move(kinds);
        box->_clearPosition = {0, 0, -1.2f};
        object->SetActive(true);
        return *box;
    }
    static float FlatDistance(platform::Vector3 a, platform::Vector3 b) {
        a.y = 0;
        b.y = 0;
        return platform::Vector3::Distance(a, b);
    }
};

}  // namespace testing_support

#pragma once

#include <string>
#include <vector>

#include "game/data/tables/rows/VisitorSkinData.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"

class VisitorUnit;

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX::Component::Visitors {

// The park entrance: takes a pooled visitor once a second while the park has room and the ticket office's
// lines are short, takes them back at the exit, and stops them all before a stage change.
class VisitorSpawner : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // Pool key of the visitor template.
    std::string VisitorKey = "Visitor";
    // Pool key of the decorative visitor template.
    std::string NoActionVisitorKey = "MascotVisitor";
    // The spawn loop has started.
    bool isSpawn = false;
    // The ticket office, looked up when spawning starts.
    platform::Ref<Building> TickBooth;
    // Seconds between two spawns.
    int _spawnTime = 1;
    // Visitors taken by the spawn loop and not yet returned.
    int _curActiveCount = 0;
    // Offsets from the spawner of the entrance and the park exit.
    platform::Vector3 _enterPos;
    platform::Vector3 _exitPos;
    // Every visitor the spawn loop has taken, once each, in spawn order.
    std::vector<platform::Ref<VisitorUnit>> visitorList;
    // The selected stage's normal and VIP skins.
    std::vector<DB::VisitorSkinData> normalSkinData;
    std::vector<DB::VisitorSkinData> vipSkinData;

    // Visitors out at once at most: the park's capacity plus 30.
    int _activeCapacity() const;

    void Awake() override;

    // Looks the ticket office up and starts the spawn loop.
    void StartSpawn();
    // Takes one pooled visitor in at the entrance, as the spawn loop does each second; counted.
    void Spawn();
    // A decorative visitor that stands where its user places it; not counted.
    platform::GameObject* NoActionVisitorSpawn();
    // A visitor reached the exit: back to the pool.
    void ReturnVisitor(VisitorUnit& visitor);
    // Stops the spawn loop and every visitor where it stands, without models or goods.
    platform::Task<void> VisitorAllStop();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine SpawnLoop();
    bool CanSpawn(float timer) const;
};

}  // namespace TALMERIX::Component::Visitors

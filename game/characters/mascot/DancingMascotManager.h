#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"

class VisitorUnit;

namespace TALMERIX::Ads {
class RVCreatePoint;
}
namespace TALMERIX::Component::Visitors {
class VisitorSpawner;
}
namespace TALMERIX::Component::Worker {
class WorkerStaff;
}

// The dancing mascot, a rewarded-video reward: the mascot comes out where the pickup stood, decorative
// visitors stand on free pickup spots, and the mascot walks to the nearest of them in turn, dropping candy
// piles on the way, dances 5 s in front of each and sends each home happy.
class DancingMascotManager : public TALMERIX::Singleton<DancingMascotManager> {
public:
    using Pair = std::pair<platform::Ref<platform::GameObject>, platform::Ref<VisitorUnit>>;

    // Pool key of the mascot's body.
    std::string dollStaffKey = "MascotWorker";
    // Visitors of this event: the unlocked areas plus one, then as many as found a spot.
    int pairCount = 0;
    // Index in `pairs` of the visitor the mascot heads for.
    int currentTargetNumber = 0;
    platform::Ref<TALMERIX::Component::Worker::WorkerStaff> workerStaff;
    platform::Ref<VisitorUnit> currentTarget;
    platform::Ref<TALMERIX::Component::Visitors::VisitorSpawner> visitorSpawner;
    // Visitors still waiting for a dance, each with the spot it stands on.
    std::vector<Pair> pairs;
    platform::Ref<TALMERIX::Ads::RVCreatePoint> rvPoint;
    // Cancels every wait of the event.
    platform::CancellationTokenSource cts;
    // An event runs; no new mascot pickup is offered meanwhile.
    bool isOn = false;
    // Candy of the whole event, of each walk, and the rest that the last walk adds.
    int _totalCurrency = 0;
    int _currencyPerPerson = 0;
    int _remainder = 0;

    // Seconds of a dance, and of the pause after it.
    static constexpr float kDanceSeconds = 5.0f;
    // Candy piles of one walk spread over this many seconds.
    static constexpr float kDropSeconds = 4.0f;

    // The candy of one event on the selected stage at the player's level: the stage's mascot share of
    // the level's candy reward, cut to a whole number.
    static int EventCandy();
    // The index of the position nearest to `from`; the earlier wins a tie; 0 for none.
    static int NearestIndex(const std::vector<platform::Vector3>& positions, platform::Vector3 from);

    // Starts an event at `spawnPos` with the spots of `rvPoint`; the mascot pickup calls it after its video.
    void Init(platform::Vector3 spawnPos, TALMERIX::Ads::RVCreatePoint& rvPoint);
    // Splits the event's candy over `count` visitors.
    void ShareCandy(int count);
    // The candy dropped on the way to a visitor; the way to the last one adds the rest.
    int CandyOfWalk(bool last) const { return _currencyPerPerson + (last ? _remainder : 0); }
    // The index in `pairs` of the visitor nearest to the mascot.
    int GetNearbyVisitor() const;

    void OnDisable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void CreateSet(platform::Vector3 spawnPos);
    void OpenEffect(platform::Vector3 position);
    // Places up to `pairCount` visitors, each on a spot of its own.
    void PlaceVisitors();
    void MoveToVisitor();
    platform::Task<void> CreateMoney(int count, platform::CancellationToken token);
    // Throws one candy pile from `from` to a point around it.
    void DropPile(platform::Vector3 from);
    platform::Task<void> Dancing(platform::CancellationToken token);
    platform::Task<void> LeavePark(platform::Ref<VisitorUnit> visitor,
                                   platform::Ref<platform::GameObject> spot,
                                   platform::CancellationToken token);
    void Exit();
};

#pragma once

#include <array>
#include <vector>

#include "game/data/saves/BuildingData.h"
#include "game/data/sound/SFX.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/facilities/WaitingLines.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"

class VisitorUnit;
class ServeTrigger;
class BuildingAnimController;

namespace TALMERIX {
class StaffController;
class BuildingOperatingTimer;
class Chair;
}  // namespace TALMERIX

namespace TALMERIX::Component::GameObjects::Buildings {

class Facility;
class BuildingMoneySpawner;

// The service side of a facility: its waiting lines, the service timer at the counter, the service
// decision, the routing of a served visitor into the facility, and the use timers.
class Building : public platform::Behaviour {
public:
    // Lines a facility may have.
    static constexpr int kMaxLines = 8;

    // An upgrade is in progress: no service.
    bool isUpgrade = false;
    // The facility is dirty (seats, towels, tables); no service, timer held at 0.
    bool isDirty = false;
    // The facility is broken down; no service, timer held at 0.
    bool isBroken = false;
    // A visitor is being served or the ride runs.
    bool isPlay = false;
    // The avatar stands on the facility's ride pad: no service.
    bool isPlayerTriggerOn = false;
    // The avatar rides the facility.
    bool isPlayerRiding = false;
    // The owning facility.
    platform::Ref<Facility> _facility;
    // The facility's money pile.
    platform::Ref<BuildingMoneySpawner> _moneySpawner;
    // Seconds a visitor uses a facility on the individual use timer.
    float attractionUsingTimer = 10.0f;
    // Visitors all lines hold together.
    int _maxWaitingVisitor = 0;
    // Waiting lines, 1 to 8.
    int _colWaitingVisitor = 1;
    // The entrance point (of the ticket office).
    platform::Ref<platform::Transform> _enterPos;
    // The exit point visitors leave by.
    platform::Ref<platform::Transform> _leavePos;
    // The facility's key.
    FacilityKeys _facilityKey = FacilityKeys::TicketOffice;
    // The facility's record in the selected stage.
    DB::BuildingData* _buildingData() const { return FacilityRecord(_facilityKey); }
    // The animation controller on the same object.
    platform::Ref<BuildingAnimController> _buildingAnimController;
    // The running-time bar, when the facility has one.
    platform::Ref<BuildingOperatingTimer> _buildingOperating;
    // The staff controller on the same object.
    platform::Ref<StaffController> _staffController;
    // The service pad; set by the pad.
    platform::Ref<ServeTrigger> serveTrigger;
    // The chair on the same object.
    platform::Ref<Chair> _Chair;
    // The ride, shop or photo zone on the same object; its component keeps it alive.
    FacilityAttraction* _attraction = nullptr;
    platform::Ref<platform::Component> _attractionComponent;
    // The ticket office's building of the current scene.
    static inline platform::Ref<Building> ticketOfficeBuilding;
    // Corner points of lines 1 to 8; point 0 is the counter end.
    std::array<std::vector<platform::Ref<platform::Transform>>, kMaxLines> linePoints;
    // The lines: slots and who stands where.
    WaitingLines<platform::Ref<VisitorUnit>> lines;
    // `line1Point[0]` minus `line1Point[1]`.
    platform::Vector3 firstWaitingDirection;
    // Visitors in the lines.
    int _currentPlayingVisitor = 0;
    // Visitors assigned to the building, walking to it or queuing.
    std::vector<platform::Ref<VisitorUnit>> visitorList;
    // The last visitor routed into a ride.
    platform::Ref<VisitorUnit> _previousVisit;
    // The front visitor's waiting emotions are running.
    bool isWaitingVisitor = false;
    // The running service routine.
    platform::RoutineHandle service;
    // Seconds accumulated by the service routine.
    float timer = 0.0f;

    // Either fact that needs a worker: dirty or broken.
    bool isNeedClear() const { return isDirty || isBroken; }
    // The record is present and not locked.
    bool isBuilt() const { return _buildingData() && !_buildingData()->Islocked(); }
    // The lines have room and the facility is built.
    bool isAccommodate() const { return _currentPlayingVisitor < _maxWaitingVisitor && isBuilt(); }
    // The service time in seconds.
    float queueTicketSpacing() const;
    // Seconds of service for `key` at `level` (ride kind `kind`, when any).
    static float ServiceTime(FacilityKeys key, int level, const FacilityAttraction* attraction);

    // From the facility's creation: kinds, key, pile, animator, record and lines.
    void Init(Facility& facility);
    // Assigns `visitor` and sends it to its line.
    void VisitorAccommodate(VisitorUnit& visitor);
    // `visitor` reached the front of its line: the service routine starts for it.
    void Service(VisitorUnit& visitor);
    // The slot position of `visitor`.
    platform::Vector3 VisitorWaitPlace(const VisitorUnit& visitor) const;
    // The point `visitor` faces while queuing.
    platform::Vector3 VisitorInLineForLookAt(const VisitorUnit& visitor) const;
    // A random navigable point within `radius` of `pos`.
    static platform::Vector3 InsideUnitSpherePosGet(float radius, platform::Vector3 pos);
    // The navigation-mesh point nearest to `_pos`, or `_pos` itself.
    static platform::Vector3 TargetNavigationPosition(platform::Vector3 _pos);
    // `visitor` leaves its line; the line moves up.
    void LeaveVisitor(VisitorUnit& visitor);
    // `visitor`'s use of the facility is over: routes it onward.
    void PlayingDone(VisitorUnit& visitor);
    // Runs a group's use: the bar counts down, then one visitor leaves every half second.
    platform::Routine FacilityUsingTimerTogether(float usingTime,
                                                 std::vector<platform::Ref<VisitorUnit>>& visitors);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void TakeKinds();
    void InitWatingLine();
    void JoinLine(VisitorUnit& visitor);
    void SendToSlot(VisitorUnit& visitor);
    platform::Routine ServiceCo(platform::Ref<VisitorUnit> visitor);
    bool CheckIsCanServe(VisitorUnit& visitor);
    bool CloseDecision(VisitorUnit& visitor, bool accepted);
    bool ServesByStaffOrPad() const;
    bool AvatarServes() const;
    bool HireStaff() const;
    void PlaySound(TALMERIX::Sound::SFX sfx) const;
    void StartPlaying(VisitorUnit& visitor);
    void LeaveVisitorForAttraction(VisitorUnit& visitor);
    platform::Routine FacilityUsingTimerIndividual(platform::Ref<VisitorUnit> visitor, float usingTime);
    bool Is(FacilityAttraction::Kind kind) const;
};

}  // namespace TALMERIX::Component::GameObjects::Buildings

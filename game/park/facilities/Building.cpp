/*
 * Runs a facility's service, from the waiting lines to the visitor's departure. VisitorAccommodate
 * takes a visitor on and JoinLine gives it a slot. Service starts ServiceCo, which lets `timer`
 * run up to the service time, asks CheckIsCanServe and then either calls StartPlaying or starts
 * over. PlayingDone sends the visitor on, and LeaveVisitor frees its slot and moves the line up.
 * Init has to come before all this, as it sets the key, the attraction and the slots that the
 * other steps choose their route by.
 */
#include "game/park/facilities/Building.h"

#include <algorithm>

#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/chairs/Chair.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/BuildingOperatingTimer.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/facilities/StaffController.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/rides/RidePath.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Component::GameObjects::Buildings {

namespace {
using Kind = FacilityAttraction::Kind;
using TALMERIX::Sound::SFX;

// The first-stage tutorial step in which the first ride pays its income itself.
constexpr int kTutorialFirstRide = 3;

bool IsGoodsShop(FacilityKeys key) {
    return key == FacilityKeys::GoodsShop_01 || key == FacilityKeys::GoodsShop_02 ||
           key == FacilityKeys::GoodsShop_03;
}
// Relies on the order of the enum: a key placed between KidsRide01 and PhotoZone is routed as a
// ride by StartPlaying.
bool IsRideOrFood(FacilityKeys key) {
    // The second food counter came last among the keys; it is routed like the first.
    return (key >= FacilityKeys::KidsRide01 && key <= FacilityKeys::PhotoZone) ||
           key == FacilityKeys::SnackShop02;
}
}  // namespace

// Seconds of attended waiting before a visitor is served. A Type3 attraction takes 0.3 whatever
// its key and level; otherwise just the ticket office varies, with 0.7 at level 1, 0.3 at level 2
// and 1.5 at any other level.
float Building::ServiceTime(FacilityKeys key, int level, const FacilityAttraction* attraction) {
    if (attraction && attraction->AttractionKind() == Kind::Type3) {
        return 0.3f;
    }
    if (key != FacilityKeys::TicketOffice) {
        return 1.0f;
    }
    switch (level) {
        case 2:
            return 0.3f;
        case 1:
            return 0.7f;
        default:
            return 1.5f;
    }
}

// Without a record the time is 0, so ServiceCo checks on its first pass, and CheckIsCanServe then
// refuses all but a snack shop.
float Building::queueTicketSpacing() const {
    return _buildingData() ? ServiceTime(_facilityKey, _buildingData()->Level, _attraction) : 0.0f;
}

// `_attraction` and `_attractionComponent` are two views of one component, set together in
// TakeKinds; both have to hold before the interface is called.
bool Building::Is(Kind kind) const {
    return _attraction && _attractionComponent && _attraction->AttractionKind() == kind;
}

void Building::TakeKinds() {
    _buildingAnimController = gameObject().GetComponent<BuildingAnimController>();
    _staffController = gameObject().GetComponent<StaffController>();
    _Chair = gameObject().GetComponent<Chair>();
    // The first ride or shop found serves, except that a photo zone wins over the towel ride it sits on.
    for (const auto& component : gameObject().components()) {
        auto* attraction = dynamic_cast<FacilityAttraction*>(component.get());
        if (!attraction || !component->IsAlive()) {
            continue;
        }
        if (!_attraction || attraction->AttractionKind() == Kind::PhotoZone) {
            _attraction = attraction;
            _attractionComponent = component.get();
        }
    }
}

void Building::Init(Facility& facility) {
    TakeKinds();
    _facility = &facility;
    _facilityKey = facility._FacilityKey;
    if (_facilityKey == FacilityKeys::TicketOffice) {
        // Shared by all buildings, so that another facility's VisitorAccommodate can take a
        // visitor out of the office's line.
        ticketOfficeBuilding = this;
    }
    if (_moneySpawner) {
        _moneySpawner->MoneySpawnerInit(_facilityKey);
    }
    if (_buildingAnimController) {
        _buildingAnimController->AnimControllerInit(*this);
    }
    InitWatingLine();
}

void Building::InitWatingLine() {
    // At least one line exists whatever the field says: 0 gives one line, and a number above
    // kMaxLines gives kMaxLines.
    const int count = std::clamp(_colWaitingVisitor, 1, kMaxLines);
    lines.Reset(count);
    if (_facilityKey == FacilityKeys::MainPlace) {
        return;
    }
    const auto& first = linePoints[0];
    if (first.size() >= 2 && first[0] && first[1]) {
        firstWaitingDirection = first[0]->position() - first[1]->position();
    }
    for (int i = 0; i < count; ++i) {
        std::vector<platform::Vector3> corners;
        for (const auto& point : linePoints[static_cast<std::size_t>(i)]) {
            if (point) {
                corners.push_back(point->position());
            }
        }
        lines.SetSlots(i, WaitingLines<platform::Ref<VisitorUnit>>::Slots(corners));
    }
}

void Building::VisitorAccommodate(VisitorUnit& visitor) {
    const auto& first = linePoints[0];
    // The last point of the first line is its tail, where newcomers come in; without one the
    // building's own position serves.
    const platform::Vector3 entry =
        first.empty() || !first.back() ? transform().position() : first.back()->position();
    visitorList.push_back(&visitor);
    visitor.building = this;
    if (_facilityKey == FacilityKeys::TicketOffice) {
        JoinLine(visitor);
        return;
    }
    // Visitor and building may both be gone when the queued step runs, so it holds Refs and tests
    // them.
    platform::Ref<Building> self = this;
    platform::Ref<VisitorUnit> guest = &visitor;
    auto join = [self, guest] {
        if (self && guest) {
            self->JoinLine(*guest);
        }
    };
    if (visitor.prevVisit != FacilityKeys::TicketOffice || !ticketOfficeBuilding) {
        visitor.AddToQueue(join, entry);
        return;
    }
    visitor.AddToQueue(
        [guest, join, entry] {
            if (!guest) {
                return;
            }
            if (ticketOfficeBuilding) {
                // Has to happen before `join`: LeaveVisitor finds the line through
                // `currentWaitingListNum`, which still names the office's line here and is
                // overwritten by JoinLine.
                ticketOfficeBuilding->LeaveVisitor(*guest);
            }
            FacilityManager::Instance().CountIn(*guest);
            guest->AddToQueue(join, entry);
        },
        ticketOfficeBuilding->_enterPos ? ticketOfficeBuilding->_enterPos->position() : entry);
}

void Building::JoinLine(VisitorUnit& visitor) {
    // Counts those in the lines, waiting or being served; LeaveVisitor takes the visitor off
    // again.
    _currentPlayingVisitor += 1;
    const platform::Ref<VisitorUnit> entry = &visitor;
    visitor.currentWaitingListNum = lines.Join(entry);
    visitor.currentWaitingListCount = lines.IndexOf(visitor.currentWaitingListNum, entry);
    SendToSlot(visitor);
}

void Building::SendToSlot(VisitorUnit& visitor) {
    // Drops the walk to an older slot, so that a visitor moved up twice heads for the newest one.
    visitor.actionQueue.clear();
    platform::Ref<VisitorUnit> guest = &visitor;
    visitor.AddToQueue(
        [guest] {
            if (!guest) {
                return;
            }
            // The index is read when the step runs, not when it is queued. Index 0 is the front of
            // the line.
            if (guest->currentWaitingListCount != 0) {
                guest->WatingLineArrival();
            } else {
                guest->VisitComplete();
            }
        },
        VisitorWaitPlace(visitor));
}

platform::Vector3 Building::VisitorWaitPlace(const VisitorUnit& visitor) const {
    return TargetNavigationPosition(
        lines.SlotPosition(visitor.currentWaitingListNum, visitor.currentWaitingListCount));
}

platform::Vector3 Building::VisitorInLineForLookAt(const VisitorUnit& visitor) const {
    const int line = visitor.currentWaitingListNum;
    // A visitor at index 3 looks at slot 2, the one ahead. The front visitor, and anyone in a line
    // of at most two slots, looks straight ahead instead.
    if (lines.SlotCount(line) > 2 && visitor.currentWaitingListCount > 0) {
        return lines.SlotPosition(line, visitor.currentWaitingListCount - 1);
    }
    return visitor.transform().position() + visitor.transform().forward();
}

platform::Vector3 Building::TargetNavigationPosition(platform::Vector3 _pos) {
    platform::NavMeshHit hit;
    // Searches around a point 5 below with a reach of 10, so straight up and down it covers 15
    // below `_pos` to 5 above, which favours ground under the point over a floor above it. When
    // nothing is found the point comes back unchanged.
    if (platform::NavMesh::SamplePosition(_pos - platform::Vector3{0.0f, 5.0f, 0.0f}, hit, 10.0f,
                                          platform::NavMesh::AllAreas)) {
        return hit.position;
    }
    return _pos;
}

platform::Vector3 Building::InsideUnitSpherePosGet(float radius, platform::Vector3 pos) {
    const platform::Vector3 offset = platform::Random::Shared().insideUnitSphere() * radius;
    // The sphere's height is dropped and y starts at 0, so the random offset is flat and no longer
    // than `radius`.
    return TargetNavigationPosition({pos.x + offset.x, 0.0f, pos.z + offset.z});
}

void Building::LeaveVisitor(VisitorUnit& visitor) {
    std::erase_if(visitorList,
                  [&visitor](const platform::Ref<VisitorUnit>& v) { return v.Get() == &visitor; });
    const int line = visitor.currentWaitingListNum;
    // A visitor that Leave does not find in the line changes neither the count nor the places of
    // the others.
    if (lines.Leave(line, platform::Ref<VisitorUnit>(&visitor))) {
        _currentPlayingVisitor -= 1;
        for (const platform::Ref<VisitorUnit>& behind : lines.line(line)) {
            if (!behind) {
                continue;
            }
            if (behind->currentWaitingListCount > 0) {
                // When the front of a line of three leaves, indices 1 and 2 become 0 and 1, and
                // both visitors are sent to their new slots.
                behind->currentWaitingListCount -= 1;
            }
            SendToSlot(*behind);
        }
    }
    if (Is(Kind::Type1) || Is(Kind::Type2) || Is(Kind::Type3) || Is(Kind::SnackShop)) {
        FacilityManager::Instance().CountOut(visitor);
    }
}

void Building::Service(VisitorUnit& visitor) {
    // Set on the first try at a visitor and cleared by StartPlaying, so tries after a refusal do
    // not start the anger anew.
    if (!isWaitingVisitor) {
        isWaitingVisitor = true;
        visitor._visitorUI->currentEmotion = Emotion::Null;
        visitor._visitorUI->AngryEmotion(*this);
    }
    service = StartCoroutine(ServiceCo(&visitor));
}

// Time counts while staff is hired, the avatar is on the pad, or there is no pad. Stepping off the
// pad pauses `timer` without resetting it: 0.4 of the 0.7 seconds at a level 1 ticket office stay
// 0.4 until someone serves again.
platform::Routine Building::ServiceCo(platform::Ref<VisitorUnit> visitor) {
    timer = 0.0f;
    // A restart after a refusal makes its first check on the next frame at the earliest.
    co_await platform::NextFrame{};
    while (visitor) {
        if (timer >= queueTicketSpacing()) {
            if (CheckIsCanServe(*visitor)) {
                StartPlaying(*visitor);
            } else {
                // The new routine sets `timer` to 0, so a refused visitor waits the full service
                // time again before the next check.
                Service(*visitor);
            }
            co_return;
        }
        if (isNeedClear()) {
            // Dirt restarts the wait each frame, so the time spent dirty earns the visitor no
            // credit.
            timer = 0.0f;
        }
        if (_facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility()) {
            timer = 0.0f;
            if (_staffController) {
                _staffController->ResetGauge();
            }
        } else if (HireStaff() || !serveTrigger || AvatarServes()) {
            timer += platform::Time::deltaTime();
            if (_staffController) {
                _staffController->UpdateGauge(timer);
            }
        }
        co_await platform::NextFrame{};
    }
}

bool Building::HireStaff() const {
    return _buildingData() && _buildingData()->HireStaff;
}

bool Building::AvatarServes() const {
    return serveTrigger && serveTrigger->isTriggerCheck();
}

bool Building::ServesByStaffOrPad() const {
    return HireStaff() || AvatarServes();
}

void Building::PlaySound(SFX sfx) const {
    Sound::SoundManager::Instance().PlaySFXOneShot(sfx, transform().position()).Forget();
}

// Decides and also reacts: sounds and emotions are set off here, so call it once per try. The
// refusals that hold for all kinds come first; after them the kind decides whether staff or the
// avatar is needed.
bool Building::CheckIsCanServe(VisitorUnit& visitor) {
    if (isUpgrade || isNeedClear() || isPlayerTriggerOn) {
        return false;
    }
    if (_attraction && _attractionComponent && _attraction->IsServeBlocked()) {
        return false;
    }
    if (Is(Kind::SnackShop)) {
        return true;
    }
    if (!_buildingData()) {
        return false;
    }
    const bool ride = Is(Kind::Type1) || Is(Kind::Type2) || Is(Kind::Type3);
    if (_facilityKey == FacilityKeys::TicketOffice || ride) {
        if (_facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility()) {
            return false;
        }
        if (HireStaff()) {
            if (!ride) {
                PlaySound(SFX::SE_CashRegister_v3);
            }
            return CloseDecision(visitor, true);
        }
        if (AvatarServes()) {
            visitor._visitorUI->HappyEmotion();
            PlaySound(SFX::SE_CashRegister_v3);
            return isBuilt();
        }
        return CloseDecision(visitor, false);
    }
    if (_facilityKey == FacilityKeys::MainPlace || Is(Kind::Type4) || Is(Kind::PhotoZone)) {
        return CloseDecision(visitor, true);
    }
    if (IsGoodsShop(_facilityKey)) {
        PlaySound(SFX::SE_GoodsCashRegister);
        if (HireStaff()) {
            return CloseDecision(visitor, true);
        }
        if (AvatarServes()) {
            visitor._visitorUI->HappyEmotion();
            return isBuilt();
        }
        return CloseDecision(visitor, false);
    }
    if (ServesByStaffOrPad()) {
        return CloseDecision(visitor, true);
    }
    if (visitor.currentWaitingListCount == 0) {
        visitor._visitorUI->currentEmotion = Emotion::LongTimeWait;
    }
    return CloseDecision(visitor, false);
}

bool Building::CloseDecision(VisitorUnit& visitor, bool accepted) {
    if (visitor._visitorUI->currentEmotion == Emotion::Angry) {
        visitor._visitorUI->HappyEmotion();
    } else {
        visitor._visitorUI->currentEmotion = Emotion::Null;
    }
    // Acceptance also needs a built facility, so staff on an unbuilt one still leads to a refusal.
    return accepted && isBuilt();
}

// There are three ways on: rides, food and the photo zone pass the visitor to the attraction; the
// ticket office and goods shops finish at once; what is left, such as the main place, holds it for
// `attractionUsingTimer` seconds.
void Building::StartPlaying(VisitorUnit& visitor) {
    if (_staffController) {
        _staffController->ResetGauge();
    }
    visitor._visitorUI->currentEmotion = Emotion::Feeling;
    isPlay = true;
    isWaitingVisitor = false;
    if (IsRideOrFood(_facilityKey)) {
        // The ride pays by itself in that tutorial step, so paying here too would count the income
        // twice.
        if (ProductionManager::Instance().tutorialOrder != kTutorialFirstRide && _moneySpawner) {
            _moneySpawner->Income();
        }
        LeaveVisitorForAttraction(visitor);
        return;
    }
    if (_facilityKey == FacilityKeys::TicketOffice || IsGoodsShop(_facilityKey)) {
        if (_moneySpawner) {
            _moneySpawner->Income();
        }
        ProductionManager::Instance().Tutorial_Building(visitor.visit);
        PlayingDone(visitor);
        return;
    }
    StartCoroutine(FacilityUsingTimerIndividual(&visitor, attractionUsingTimer));
}

void Building::LeaveVisitorForAttraction(VisitorUnit& visitor) {
    // A Type2 attraction ignores a second entry of the visitor it took last; PlayingDone clears
    // the mark, so a later ride by the same visitor is let in.
    if (Is(Kind::Type2) && _previousVisit.Get() == &visitor) {
        return;
    }
    _previousVisit = &visitor;
    visitor.StopMove();
    if (_attraction && _attractionComponent) {
        _attraction->Entrance(visitor);
    }
}

void Building::PlayingDone(VisitorUnit& visitor) {
    // The visitor is off the ride: when it comes back from the pool it is a new rider.
    if (_previousVisit.Get() == &visitor) {
        _previousVisit = {};
    }
    visitor.visitLevel += 1;
    if (_facility && _facility->_maintenanceSystem) {
        _facility->_maintenanceSystem->MaintenaceSystemCount();
    }
    const FacilityKeys key = visitor.visit;
    if (key == FacilityKeys::TicketOffice) {
        visitor._visitorUI->currentEmotion = Emotion::Null;
        // The visitor stays in the office's line here; VisitorAccommodate of the next facility
        // queues the step that takes it out.
        visitor.SetVisit();
    } else if (key >= FacilityKeys::KidsRide01 && key <= FacilityKeys::Playground01) {
        if (Is(Kind::Type1) || Is(Kind::Type2) || Is(Kind::Type3)) {
            TALMERIX::Attraction::RidePath::BackOnFoot(visitor, visitor.transform().position());
            visitor.NextOrder();
        } else if (Is(Kind::Type4)) {
            ProductionManager::Instance().TutorialDataCheck(TutorialOrder::Visit_Attraction01);
            _attraction->Exit(visitor);
        }
    } else if (key == FacilityKeys::SnackShop || key == FacilityKeys::SnackShop02) {
        visitor.NextOrder();
    } else if ((key == FacilityKeys::PhotoZone || IsGoodsShop(key)) && _attraction && _attractionComponent) {
        _attraction->Exit(visitor);
    } else {
        LeaveVisitor(visitor);
        visitor.LeaveOrder();
    }
}

platform::Routine Building::FacilityUsingTimerIndividual(platform::Ref<VisitorUnit> visitor,
                                                         float usingTime) {
    for (float elapsed = 0.0f; elapsed < usingTime; elapsed += platform::Time::deltaTime()) {
        co_await platform::NextFrame{};
    }
    if (visitor) {
        PlayingDone(*visitor);
    }
}

// `visitors` is the caller's own list, held by reference across waits, so it has to outlive the
// routine. Visitors are let off from the front, 0.5 seconds apart: four of them leave at about 0,
// 0.5, 1 and 1.5 seconds after the time is up.
platform::Routine Building::FacilityUsingTimerTogether(float usingTime,
                                                       std::vector<platform::Ref<VisitorUnit>>& visitors) {
    if (_buildingOperating) {
        _buildingOperating->SetOperatingTimer(true);
    }
    for (float elapsed = 0.0f; elapsed < usingTime; elapsed += platform::Time::deltaTime()) {
        if (_buildingOperating && _buildingOperating->fillImage) {
            // The gauge empties as time passes: 3 of 10 seconds gives 0.7. A `usingTime` of 0
            // skips the loop, so there is no division by zero.
            _buildingOperating->fillImage->set_fillAmount(1.0f - elapsed / usingTime);
        }
        co_await platform::NextFrame{};
    }
    if (_buildingOperating) {
        _buildingOperating->SetOperatingTimer(false);
    }
    while (!visitors.empty()) {
        const platform::Ref<VisitorUnit> first = visitors.front();
        if (first) {
            PlayingDone(*first);
        }
        // PlayingDone may have taken the visitor off the list already; erasing without this test
        // would then drop the next one before its turn.
        if (!visitors.empty() && visitors.front() == first) {
            visitors.erase(visitors.begin());
        }
        co_await platform::WaitSeconds{0.5f};
    }
}

void Building::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_moneySpawner", _moneySpawner);
    visitor.Field("attractionUsingTimer", attractionUsingTimer);
    visitor.Field("_maxWaitingVisitor", _maxWaitingVisitor);
    visitor.Field("_colWaitingVisitor", _colWaitingVisitor);
    visitor.Field("_enterPos", _enterPos);
    visitor.Field("_leavePos", _leavePos);
    visitor.Field("_buildingOperating", _buildingOperating);
    // Entry i names the field stored in linePoints[i], so line1Point fills linePoints[0]; the
    // order has to stay.
    static constexpr std::array<const char*, kMaxLines> kLineFields = {
        "line1Point", "line2Point", "line3Point", "line4Point",
        "line5Point", "line6Point", "line7Point", "line8Point"};
    for (std::size_t i = 0; i < kLineFields.size(); ++i) {
        visitor.Field(kLineFields[i], linePoints[i]);
    }
}

}  // namespace TALMERIX::Component::GameObjects::Buildings

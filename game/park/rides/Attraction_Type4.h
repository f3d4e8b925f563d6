#pragma once

#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Attraction {

// A seated batch ride; riders leave towels on their seats.
class Attraction_Type4 : public platform::Behaviour, public FacilityAttraction {
public:
    // The towels left on the ride and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> Trashes;
    // Seats of the ride at levels 0, 1 and 2.
    std::vector<int> _maximumPeople;
    // The riders, in order of entry.
    std::vector<platform::Ref<VisitorUnit>> Visitors;

    // The ride is full at the facility's level.
    bool IsMaxVisitor() const;

    Kind AttractionKind() const override { return Kind::Type4; }
    bool IsServeBlocked() const override { return IsMaxVisitor(); }
    // A served visitor leaves its line and takes a seat.
    void Entrance(VisitorUnit& visitor) override;
    // A rider gets off.
    void Exit(VisitorUnit& visitor) override;
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }
    int MaximumPeople(int level) const override;
    int RiderCount() const override { return static_cast<int>(Visitors.size()); }

    // A carrier took one of the ride's towels.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Attraction

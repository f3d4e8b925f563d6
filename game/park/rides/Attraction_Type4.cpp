#include "game/park/rides/Attraction_Type4.h"

#include "game/park/facilities/Building.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Attraction {

void Attraction_Type4::GetTrash(TALMERIX::Component::Stackable::Trashes& towel) {
    TALMERIX::Component::Stackable::Trashes::RemoveFrom(Trashes, towel);
}

int Attraction_Type4::MaximumPeople(int level) const {
    return level >= 0 && level < static_cast<int>(_maximumPeople.size())
               ? _maximumPeople[static_cast<std::size_t>(level)]
               : 0;
}

bool Attraction_Type4::IsMaxVisitor() const {
    const auto* building = gameObject().GetComponent<TALMERIX::Component::GameObjects::Buildings::Building>();
    const int level = building && building->_buildingData() ? building->_buildingData()->Level : 0;
    return static_cast<int>(Visitors.size()) >= MaximumPeople(level);
}

void Attraction_Type4::Entrance(VisitorUnit& visitor) {
    if (auto* building = gameObject().GetComponent<TALMERIX::Component::GameObjects::Buildings::Building>()) {
        building->LeaveVisitor(visitor);
    }
    Visitors.emplace_back(&visitor);
}

void Attraction_Type4::Exit(VisitorUnit& visitor) {
    std::erase_if(Visitors,
                  [&visitor](const platform::Ref<VisitorUnit>& rider) { return rider.Get() == &visitor; });
    visitor.NextOrder();
}

void Attraction_Type4::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_maximumPeople", _maximumPeople);
}

}  // namespace TALMERIX::Attraction

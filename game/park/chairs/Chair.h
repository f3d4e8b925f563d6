#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/AnimState.h"
#include "game/park/chairs/TowelColor.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/renderers/Material.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

// A rest chair of a facility: visitors sit on its seats and leave towels on its towel points; the facility
// looks dirty until every towel was taken.
class Chair : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Trashes = TALMERIX::Component::Stackable::Trashes;
    using VisitorAnimState = TALMERIX::Animation::Customer::AnimState;

    // The animation of a seated visitor.
    VisitorAnimState _visitorAnimState = VisitorAnimState::isSitting;
    // The building on the same object.
    platform::Ref<Building> building;
    // The towel materials of the three colours.
    std::vector<platform::Material> towel1;
    std::vector<platform::Material> towel2;
    std::vector<platform::Material> towel3;
    // The material sets by colour.
    std::map<TowelColor, const std::vector<platform::Material>*> towelMaterialsDic;
    // The pool key of towels.
    std::string towelkey = "Trash";
    // Where visitors sit, and the point each seat faces.
    std::vector<platform::Ref<platform::Transform>> seatPoint;
    std::vector<platform::Ref<platform::Transform>> seatLookAtPoint;
    // The towel points: the k-th towel lies on point k.
    std::vector<platform::Ref<platform::Transform>> trashPoint;
    // The towels left on the chair and not yet taken, in the order they were left.
    std::vector<platform::Ref<Trashes>> towels;
    // The colour of the towels left: the facility's model variant.
    TowelColor towelModel = TowelColor::Towel1;

    void Awake() override;
    // Leaves a towel on the next free towel point; nothing once every point holds one.
    void CreateTrash(platform::Vector3 _pos);
    // A carrier took one of the chair's towels.
    void GetTrash(Trashes& towel);
    // The facility was upgraded: every towel goes back to the pool.
    void ChairDirtyClear();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void DirtyCheck();
    void Dress(Trashes& towel) const;
};

}  // namespace TALMERIX

#pragma once

#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace TALMERIX {
class Chair;
class SnackShopTable;
}  // namespace TALMERIX
namespace TALMERIX::Attraction {
class Attraction_Type4;
}

namespace TALMERIX::Component::Stackable {

// A stackable item on a pooled object: a goods box, a cup, a towel, food or a food wrapper. It lies loose
// until a carrier walks into it, remembers which ride, chair or table left it, and shows one look per
// kind (and the selected stage's food and wrapper).
class Trashes : public platform::Behaviour {
public:
    // A worker has chosen this item as its next target.
    bool isAleadyTarget = false;
    // The item is carried or handed over and no longer lies loose.
    bool isCarriage = false;
    // The item's pick-up trigger volume, found when the item is created.
    platform::Ref<platform::Collider> _collider;
    // The seated ride that left this towel, if any.
    platform::Ref<Attraction::Attraction_Type4> attraction_Type4;
    // The chair that left this towel, if any.
    platform::Ref<Chair> chair;
    // The snack table that left this wrapper, if any.
    platform::Ref<SnackShopTable> snackShopTable;
    // The item's looks, by kind.
    std::vector<platform::Ref<platform::MeshRenderer>> _meshRenderer;
    // Food looks, by stage.
    std::vector<platform::Ref<platform::MeshRenderer>> _foodMeshRenderer;
    // Wrapper looks, by stage.
    std::vector<platform::Ref<platform::MeshRenderer>> _foodTrashMeshRenderer;
    // The item's kind, set by its creator or on the template.
    TrashType _trashType = TrashType::Cup;

    TrashType trashType() const { return _trashType; }
    void set_trashType(TrashType type) { _trashType = type; }

    void Awake() override;
    // Each activation hides every look until the creator shows one.
    void OnEnable() override;
    // Makes the item loose and pickable.
    void Init();
    // Records who left the item; each creator passes itself in its own slot.
    void ResetTrash(Attraction::Attraction_Type4* ride, Chair* byChair, SnackShopTable* table);
    // Switches the pick-up volume.
    void ColOnOff(bool on);
    // Shows or hides the objects of `renderers`.
    static void SetRenderersActive(const std::vector<platform::Ref<platform::MeshRenderer>>& renderers,
                                   bool on);
    // Drops `item` from a list of left items (the ride's, chair's or table's).
    static void RemoveFrom(std::vector<platform::Ref<Trashes>>& items, const Trashes& item);
    // Hides every look.
    void ItemAllOff();
    // The avatar walking in picks the item up when its stack takes it.
    void OnTriggerEnter(platform::Collider& other) override;

    // Tells the ride, chair or table that left the item that it was taken.
    void InformSources();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::Stackable

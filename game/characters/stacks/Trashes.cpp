/*
 * Turns a touch by the avatar into a carried item. OnTriggerEnter offers the item to the avatar's
 * stack and, once it is taken, tells the places that left it and switches the collider off. Init
 * makes the item ready to be picked up again, and ResetTrash sets which places are told.
 */
#include "game/characters/stacks/Trashes.h"

#include "game/characters/avatar/Player.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/chairs/Chair.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace TALMERIX::Component::Stackable {

using Players::Player;

void Trashes::Awake() {
    _collider = gameObject().GetComponent<platform::BoxCollider>();
}

void Trashes::OnEnable() {
    // Each activation starts with all looks hidden, so a reused item does not show its previous
    // one.
    ItemAllOff();
}

void Trashes::Init() {
    isAleadyTarget = false;
    isCarriage = false;
    // Undoes the switch-off at pickup; without it the item could not be touched again.
    ColOnOff(true);
}

// Replaces all three sources at once, so a null clears a source left from earlier use.
void Trashes::ResetTrash(Attraction::Attraction_Type4* ride, Chair* byChair, SnackShopTable* table) {
    attraction_Type4 = ride;
    chair = byChair;
    snackShopTable = table;
}

void Trashes::ColOnOff(bool on) {
    if (_collider) {
        _collider->set_enabled(on);
    }
}

void Trashes::SetRenderersActive(const std::vector<platform::Ref<platform::MeshRenderer>>& renderers,
                                 bool on) {
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->gameObject().SetActive(on);
        }
    }
}

void Trashes::RemoveFrom(std::vector<platform::Ref<Trashes>>& items, const Trashes& item) {
    // Compares addresses, so other items of the same type stay, and duplicates of this one all go.
    std::erase_if(items, [&item](const platform::Ref<Trashes>& left) { return left.Get() == &item; });
}

void Trashes::ItemAllOff() {
    SetRenderersActive(_meshRenderer, false);
    SetRenderersActive(_foodMeshRenderer, false);
    SetRenderersActive(_foodTrashMeshRenderer, false);
}

void Trashes::OnTriggerEnter(platform::Collider& other) {
    if (!Player::IsPlayer(other.gameObject())) {
        return;
    }
    Player& avatar = *Player::Existing();
    // A refused item keeps its collider and flags, so a later touch can try again.
    if (!avatar.PickUpObject(_trashType, transform())) {
        return;
    }
    avatar.SetAnimState();
    // FoodA and FoodB are neither litter nor goods boxes, so they are taken without this sound and
    // without telling a source.
    const bool litter =
        _trashType == TrashType::Cup || _trashType == TrashType::Trash || _trashType == TrashType::FoodTrash;
    if (litter || _trashType == TrashType::GoodsBox) {
        Sound::SoundManager::Instance()
            .PlaySFXOneShot(Sound::SFX::SE_TowelThrow, transform().position())
            .Forget();
    }
    if (litter) {
        InformSources();
    }
    isCarriage = true;
    // A carried item moves along with the avatar and must not trigger another pickup.
    ColOnOff(false);
}

void Trashes::InformSources() {
    // The sources are tested independently, so each one that is set gets told.
    if (attraction_Type4) {
        attraction_Type4->GetTrash(*this);
    }
    if (chair) {
        chair->GetTrash(*this);
    }
    if (snackShopTable) {
        snackShopTable->GetTrash(*this);
    }
}

void Trashes::Serialize(platform::FieldVisitor& visitor) {
    // The looks are given as the mesh filters of the item's children; each stands for the renderer beside it.
    visitor.Field("meshFilter", _meshRenderer);
    // The stored names differ from the member names; changing one here would lose the link to data
    // saved under it.
    visitor.Field("createSnackShopTrash", _foodMeshRenderer);
    visitor.Field("dirtySnackShopTrash", _foodTrashMeshRenderer);
    visitor.Field("_trashType", _trashType);
}

}  // namespace TALMERIX::Component::Stackable

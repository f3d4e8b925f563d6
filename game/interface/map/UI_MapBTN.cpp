/*
 * Opens the pooled stage map and tells it, once, that a new stage is waiting. MapAnimStart raises
 * the flag, the next successful MoveMap hands it to the map and lowers it, and the button's
 * animation changes with the flag.
 */
#include "game/interface/map/UI_MapBTN.h"

#include "game/data/pools/ObjectPool.h"
#include "game/interface/map/UIMap.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::UI {

namespace {

// The stage map's pool key.
constexpr const char* kMapKey = "UI_Map";

}  // namespace

void UI_MapBTN::Awake() {
    mapanimator = gameObject().GetComponent<platform::Animator>();
}

void UI_MapBTN::MoveMap() {
    platform::GameObject* map = ObjectPool::Instance().GetObjectFromPool(kMapKey);
    // A pooled object without a UIMap counts as no map at all; the early return then leaves the
    // new-stage flag raised for the next click.
    auto* uiMap = map != nullptr ? ObjectPool::Instance().FindComponent<UIMap>(map) : nullptr;
    if (uiMap == nullptr) {
        platform::Log::Error("[UI_MapBTN] the pool holds no stage map");
        return;
    }
    stageSelectorUI = map;
    // The flag must be handed over before the next line lowers it, or the map would never hear of
    // the new stage.
    uiMap->Initialized(newMapOpen);
    NewMapOpenAnim(false);
}

void UI_MapBTN::NewMapOpenAnim(bool newmapopen) {
    newMapOpen = newmapopen;
    if (mapanimator) {
        mapanimator->Play(newmapopen ? "MapMove" : "MapIdle");
    }
}

void UI_MapBTN::MapAnimStart() {
    NewMapOpenAnim(true);
}

void UI_MapBTN::MapBtnOnOff(bool OnOff) {
    // The map usually closes itself, so the active check keeps an object already back in the pool
    // from being returned twice.
    if (!OnOff && stageSelectorUI && stageSelectorUI->activeSelf()) {
        ObjectPool::Instance().ReturnObjectToPool(stageSelectorUI.Get());
    }
}

void UI_MapBTN::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("mapbtn", mapbtn);
    visitor.Field("bangMark", bangMark);
}

}  // namespace TALMERIX::Component::UI

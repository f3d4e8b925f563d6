#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"

class MainPlaceRVHandler;
class MainPlaceTriggerController;

// Where other code reaches the plaza's offer: its canvas handler and its trigger volume.
class MainPlaceRv : public TALMERIX::Singleton<MainPlaceRv> {
public:
    platform::Ref<MainPlaceRVHandler> handler;
    platform::Ref<MainPlaceTriggerController> trigger;

    void Serialize(platform::FieldVisitor& visitor) override;
};

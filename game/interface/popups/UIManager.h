#pragma once

#include <vector>

#include "game/data/vocabulary/GoodsType.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/runtime/maths/Vector3.h"

// The stage scene's floating amounts: what was collected, shown where it was collected.
class UIManager : public TALMERIX::Singleton<UIManager> {
public:
    // One floating amount.
    struct PopUp {
        TALMERIX::DB::GoodsType type = TALMERIX::DB::GoodsType::Gold;
        platform::Vector3 position;
        int value = 0;
    };
    // The amounts floated up in this scene, oldest first.
    std::vector<PopUp> popUps;

    // Floats `value` with the icon of `type` up from `position`.
    void SetPopUpUI(TALMERIX::DB::GoodsType type, platform::Vector3 position, int value);
};

#pragma once

#include <string>

#include "game/data/vocabulary/GoodsType.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/runtime/maths/Vector3.h"

// The stage scene's floating amounts: what was collected, shown where it was collected.
class UIManager : public TALMERIX::Singleton<UIManager> {
public:
    // The pool key of the floating amount.
    std::string _key = "MoneyTxt";

    // Floats `value` with the icon of `type` up from the screen point of `position`; nothing (logged)
    // when the pool holds no floating amount.
    void SetPopUpUI(TALMERIX::DB::GoodsType type, platform::Vector3 position, int value);

    void Serialize(platform::FieldVisitor& visitor) override;
};

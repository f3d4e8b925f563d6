#pragma once

#include "game/data/vocabulary/GoodsType.h"
#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Cheats {

// A stand-alone developer button that grants one currency while it is enabled on its object.
class MoneyCheat : public platform::Behaviour {
public:
    // The button works only while this is set.
    bool EnableCheat = false;
    // The currency it grants.
    DB::GoodsType type = DB::GoodsType::Gold;

    // Grants 1000 money, 10 pass tickets or 10 candy (a video grants nothing) and logs it.
    void OnClickButton();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Cheats

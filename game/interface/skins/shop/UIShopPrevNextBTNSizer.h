#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::UI {

// An arrow button of the skin shop stretched over half of its parent: the next button over the right
// half, the previous button over the left half, set each time it is shown.
class UIShopPrevNextBTNSizer : public platform::Behaviour {
public:
    enum class BTNType { Next = 0, Prev = 1 };

    BTNType btnType = BTNType::Next;

    void OnEnable() override;
    // Moves the inner edge to the middle of the parent; the other edge stays.
    void Resize();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::UI

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

// The contents of a goods box: one souvenir per goods point, taken out first filled first.
class GoodsBox : public platform::Behaviour {
public:
    // Pool key of the souvenirs.
    std::string goodsKey = "Goods";
    // The goods points inside the box.
    std::vector<platform::Ref<platform::Transform>> createPos;
    // The box has been filled since it was last activated.
    bool init = false;
    // The souvenirs still in the box, first filled first.
    std::deque<platform::Ref<platform::Transform>> goodsQueue;

    // A box handed out again starts empty: whatever its points still hold goes back to the pool.
    void OnEnable() override;
    void OnDisable() override;
    // Fills every goods point with a souvenir of the stage's looks.
    void Init();
    // The next souvenir of the box, or none.
    platform::Transform* Dequeue();

    void Serialize(platform::FieldVisitor& visitor) override;
};

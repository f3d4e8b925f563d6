#pragma once

#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX::Component::GameObjects::Buildings {

// Sizes the note meshes of one money pile: the amount shown is spread over the meshes, each 3 units tall
// per unit of money.
class MoneyMeshScaleController {
public:
    // Vertical scale per unit of money on one mesh.
    static constexpr float SCALE_FACTOR = 3.0f;

    // The pile's meshes, in child order.
    std::vector<platform::Ref<platform::Transform>> _moneyMeshTransform;

    // Takes the children of `meshParentTransform` as the meshes and hides them.
    explicit MoneyMeshScaleController(platform::Transform& meshParentTransform);

    // How many units each of `meshes` meshes shows for `money`: the first `money mod meshes` one more.
    static std::vector<int> Counts(int money, int meshes);
    // Shows `money` over the meshes; a mesh with nothing is hidden.
    void SetScale(int money);
    // Shrinks every mesh to nothing over 0.3 s, then hides it.
    void ClearMoney();
    // The sum of the meshes' vertical scales.
    float TotalHeight() const;
    // The first mesh's vertical scale; 0 without meshes.
    float FirstHeight() const;
};

}  // namespace TALMERIX::Component::GameObjects::Buildings

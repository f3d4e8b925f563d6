#pragma once

#include <limits>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Color.h"

namespace TALMERIX::Cheats {

// A frame-rate label in the top-left corner, drawn by the immediate-mode GUI. Development builds only,
// and hidden in versions ending in ".0".
class FPSDisplay : public platform::Behaviour {
public:
    bool isActive = false;
    // The smoothed frame time in seconds.
    float deltaTime = 0.0f;
    // The highest and lowest rates seen.
    float max = std::numeric_limits<float>::lowest();
    float min = std::numeric_limits<float>::max();
    platform::Color color{1.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    // The label's text.
    std::string Text() const;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Cheats

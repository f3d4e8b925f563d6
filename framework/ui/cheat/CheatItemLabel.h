#pragma once

#include "framework/ui/cheat/CheatItemView.h"

namespace Orrivane::Util {

// A live text: the cheat's answer, asked for again every 0.2 s while the row shows.
class CheatItemLabel : public CheatItemView {
public:
    // Seconds between two refreshes.
    static constexpr float UPDATE_INTERVAL = 0.2f;

    platform::Ref<platform::TextMeshProUGUI> _label;

    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The answer for the saved status.
    void OnInit(const std::string& status) override;

private:
    void Show(const std::string& value);

    float _nextLabelUpdateTime = 0.0f;
};

}  // namespace Orrivane::Util

#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX::UI {

// One bonus line of the skin shop: category, title and value.
class UISkinShopShowingText : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> categoryText;
    platform::Ref<platform::TextMeshProUGUI> TitleText;
    platform::Ref<platform::TextMeshProUGUI> ValueText;

    void SetText(const std::string& category, const std::string& title, const std::string& value);
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::UI

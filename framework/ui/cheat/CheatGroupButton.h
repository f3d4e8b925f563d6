#pragma once

#include <functional>
#include <string>

#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::Util {

// One tab of the cheat panel: a group's name on a button whose two images show whether it is selected.
class CheatGroupButton : public BehaviourBase {
public:
    platform::Ref<platform::TextMeshProUGUI> _textName;
    platform::Ref<platform::Image> _imgBg;
    platform::Ref<platform::Image> _imgInner;
    platform::Ref<platform::Button> _groupBtn;

    // Shows `name` and calls `onClick` on each click.
    void Init(const std::string& name, std::function<void()> onClick);
    // Colours both images.
    void SetColor(platform::Color color);
    // Removes the click listener.
    void Release();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    int listener_ = 0;
};

}  // namespace Orrivane::Util

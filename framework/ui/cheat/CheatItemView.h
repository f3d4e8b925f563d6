#pragma once

#include <string>

#include "framework/ui/cheat/CheatItem.h"
#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"

namespace Orrivane::Util {

// A row of the cheat panel: the cheat's name, and its description behind an info button; the kinds add
// their control and execute the cheat through the row's callback with the control's value text.
class CheatItemView : public BehaviourBase {
public:
    platform::Ref<platform::TextMeshProUGUI> _textName;
    platform::Ref<platform::GameObject> _objDescription;
    platform::Ref<platform::TextMeshProUGUI> _textDescription;
    platform::Ref<platform::Button> _btnDescription;
    platform::Ref<platform::Button> _buttonInfo;

    // Shows the name and description (hidden until asked for), keeps the callback and sets the control up
    // from the saved status.
    void Init(const std::string& name, const std::string& description, const std::string& status,
              CheatItem::Execute callback);

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The kind's control set up from the saved status, and its execute wiring.
    virtual void OnInit(const std::string& status) = 0;
    // Runs the cheat with `value`; answers its result.
    std::string Execute(const std::string& value) const;
    // Calls `action` on this row when `button` is clicked, while the row lives.
    void OnClick(platform::Button* button, void (CheatItemView::*action)());

private:
    void ToggleDescription();

    CheatItem::Execute callback_;
};

}  // namespace Orrivane::Util

#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/ui/base/IAssignable.h"
#include "framework/ui/base/IClickEventable.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::UIv2 {

// The root of the views' bound bases: a "<View>_Base" class derives from it, binds the template's parts
// (BTN_ buttons, IMG_ images, TXT_ and TMP_ labels) to its fields with the Bind helpers, and the view
// derived from that base overrides the click handlers and compares the argument with its fields.
class UIBase : public platform::Behaviour, public IAssignable, public IClickEventable {
public:
    // Does nothing here; the view tells its buttons apart by the argument.
    void OnButtonEvent(platform::Button& button) override;
    // Does nothing here; the view tells its toggles apart by the argument.
    void OnToggleEvent(platform::Toggle& toggle) override;

protected:
    // The T of the part named `name` anywhere below this view (depth first); nullptr, logged, when the
    // template has no such part or the part no T.
    template <typename T>
    T* Bind(std::string_view name);
    // The button named `name`, its clicks sent to OnButtonEvent while this view lives.
    platform::Button* BindButton(std::string_view name);
    // The toggle named `name`, its changes sent to OnToggleEvent while this view lives.
    platform::Toggle* BindToggle(std::string_view name);

private:
    // The object of the part named `name` below this view, or nullptr.
    platform::GameObject* FindPart(std::string_view name);
    // Logs a part the template lacks.
    void ReportMissing(std::string_view name, const std::type_info& type) const;
};

template <typename T>
T* UIBase::Bind(std::string_view name) {
    platform::GameObject* part = FindPart(name);
    T* component = part != nullptr ? part->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        ReportMissing(name, typeid(T));
    }
    return component;
}

}  // namespace Orrivane::UIv2

/*
 * Finds a template's parts by name and routes their clicks and changes to the view's two handlers.
 * Bind looks up the part and its component and logs a failure; BindButton and BindToggle build on
 * it and add a listener only when something was found.
 */
#include "framework/ui/base/UIBase.h"

#include "framework/util/HierarchyExtensions.h"
#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"

namespace Orrivane::UIv2 {

// Empty rather than pure, so a view without buttons need not override it.
void UIBase::OnButtonEvent(platform::Button& /*button*/) {}

void UIBase::OnToggleEvent(platform::Toggle& /*toggle*/) {}

platform::Button* UIBase::BindButton(std::string_view name) {
    platform::Button* button = Bind<platform::Button>(name);
    if (button != nullptr) {
        // The listener belongs to the button and may outlast the view, so it holds Refs and checks
        // both before calling. Nothing here detects an earlier binding, so bind each part once.
        button->onClick().AddListener(
            [view = platform::Ref<UIBase>(this), control = platform::Ref<platform::Button>(button)] {
                if (view && control) {
                    view->OnButtonEvent(*control);
                }
            });
    }
    return button;
}

platform::Toggle* UIBase::BindToggle(std::string_view name) {
    platform::Toggle* toggle = Bind<platform::Toggle>(name);
    if (toggle != nullptr) {
        // The new value is dropped; a handler that needs it asks the toggle.
        toggle->onValueChanged().AddListener(
            [view = platform::Ref<UIBase>(this), control = platform::Ref<platform::Toggle>(toggle)](bool) {
                if (view && control) {
                    view->OnToggleEvent(*control);
                }
            });
    }
    return toggle;
}

platform::GameObject* UIBase::FindPart(std::string_view name) {
    // One match is taken: if that part lacks the wanted component, Bind does not look for another
    // part of the same name.
    platform::Transform* part = Util::HierarchyExtensions::FindRecursive(&transform(), name);
    return part != nullptr ? &part->gameObject() : nullptr;
}

// Covers both failures with one message, so a logged part may exist but lack the component.
void UIBase::ReportMissing(std::string_view name, const std::type_info& type) const {
    platform::Log::Error("[Orrivane.UIv2.UIBase.Bind] " + gameObject().name() + " has no part \"" +
                         std::string(name) + "\" of type " + Util::StringExtensions::ShortTypeName(type));
}

}  // namespace Orrivane::UIv2

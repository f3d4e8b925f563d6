#include "platform/ui/layout/LayoutUtility.h"

#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutElement.h"

namespace platform {

bool LayoutUtility::IsLive(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

float LayoutUtility::GetLayoutProperty(const GameObject& object, Property property, float fallback) {
    float value = fallback;
    int priority = -1;
    for (const auto& component : object.components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !IsLive(*component)) {
            continue;
        }
        const float said = (element->*property)();
        if (said < 0.0f) {
            continue;
        }
        if (element->layoutPriority() > priority) {
            priority = element->layoutPriority();
            value = said;
        } else if (element->layoutPriority() == priority && said > value) {
            value = said;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const GameObject& object, int axis) {
    return GetLayoutProperty(object, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight,
                             0.0f);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, int axis) {
    const Property preferred = axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight;
    return Mathf::Max(GetMinSize(object, axis), GetLayoutProperty(object, preferred, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis) {
    return GetLayoutProperty(
        object, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->isActiveAndEnabled() && element->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace platform

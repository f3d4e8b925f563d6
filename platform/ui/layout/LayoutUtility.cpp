/*
 * Answers what size an object asks for under a layout, by hearing each live element on it and
 * letting Say keep the winner. The getters read what the elements currently report and calculate
 * nothing, so during a rebuild the sizes for an axis must have been worked out before they are
 * asked for here.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/LayoutElement.h"

namespace platform {

// A component that is no Behaviour cannot be switched off, so it counts as live.
bool LayoutUtility::IsLive(const Component& component) {
    const Behaviour* behaviour = LayoutCast<const Behaviour>::Of(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Once 50 is heard at priority 0, 80 at priority 0 replaces it as the larger, and 30 at priority 1
// then replaces that; a later 200 at priority 0 is passed over. A negative size leaves the
// priority alone too, so an element can win on one size and stay silent on another. Zero does
// count as a say.
void LayoutUtility::Say::Hear(float said, int elementPriority) {
    if (said < 0.0f) {
        return;
    }
    if (elementPriority > priority) {
        priority = elementPriority;
        value = said;
    } else if (elementPriority == priority && said > value) {
        value = said;
    }
}

template <typename Hear>
void LayoutUtility::ForEachElement(const GameObject& object, Hear&& hear) {
    for (const auto& component : object.components()) {
        const ILayoutElement* element = LayoutCast<ILayoutElement>::Of(*component);
        if (element != nullptr && IsLive(*component)) {
            hear(*element);
        }
    }
}

// Calls the getter through a member pointer, which still reaches the element's override. The
// fallback comes back when no element has a say.
float LayoutUtility::GetLayoutProperty(const GameObject& object, Property property, float fallback) {
    Say say{fallback};
    ForEachElement(object, [&](const ILayoutElement& element) {
        say.Hear((element.*property)(), element.layoutPriority());
    });
    return say.value;
}

// Gathers the three sizes in one walk over the components, with a separate winner for each, and
// must keep agreeing with the single getters below.
LayoutUtility::Sizes LayoutUtility::GetSizes(const GameObject& object, int axis) {
    const bool across = axis == 0;
    Say min{0.0f};
    Say preferred{0.0f};
    Say flexible{0.0f};
    ForEachElement(object, [&](const ILayoutElement& element) {
        const int priority = element.layoutPriority();
        min.Hear(across ? element.minWidth() : element.minHeight(), priority);
        preferred.Hear(across ? element.preferredWidth() : element.preferredHeight(), priority);
        flexible.Hear(across ? element.flexibleWidth() : element.flexibleHeight(), priority);
    });
    // A minimum of 100 with a preferred size of 60 gives a preferred size of 100, so callers can
    // count on preferred never being below the minimum.
    return {min.value, Mathf::Max(min.value, preferred.value), flexible.value};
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
    for (const auto& component : object.components()) {
        const LayoutElement* element = LayoutCast<const LayoutElement>::Of(*component);
        // A disabled LayoutElement does not take its object out of the layout, even with the flag
        // set.
        if (element != nullptr && element->ignoreLayout() && element->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace platform

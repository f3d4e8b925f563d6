#pragma once

namespace platform {

class Component;
class GameObject;
class ILayoutElement;

// What the layout elements of an object say about its size along an axis (0 width, 1 height): the
// element of the highest priority with a say wins, the largest value among equals.
class LayoutUtility {
public:
    // The least size.
    static float GetMinSize(const GameObject& object, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const GameObject& object, int axis);
    // The share of spare room it takes.
    static float GetFlexibleSize(const GameObject& object, int axis);
    // The three at once, asking each element once.
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    static Sizes GetSizes(const GameObject& object, int axis);
    // True when the component takes part in layouts: a behaviour that is active and enabled, or any other.
    static bool IsLive(const Component& component);
    // True when a live LayoutElement asks to be left out.
    static bool IgnoresLayout(const GameObject& object);

private:
    using Property = float (ILayoutElement::*)() const;
    // What the elements said so far about one property: the say of the highest priority, the largest
    // among equals; a negative value is no say.
    struct Say {
        float value;
        int priority = -1;
        // Takes what one element of `elementPriority` said.
        void Hear(float said, int elementPriority);
    };
    static float GetLayoutProperty(const GameObject& object, Property property, float fallback);
    // Calls `hear` with each live layout element of the object.
    template <typename Hear>
    static void ForEachElement(const GameObject& object, Hear&& hear);
};

}  // namespace platform

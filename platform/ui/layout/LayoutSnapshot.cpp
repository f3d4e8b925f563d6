/*
 * Flattens a layout tree into a row of 64-bit words, so that finding out whether anything changed
 * is a plain comparison of two vectors. Take starts afresh with the surrounding rectangle, then
 * AddObject walks down the active objects and AddComponent writes what each component contributes.
 * Controllers write their own settings, and one that cannot makes the whole snapshot unequal to
 * any other. Whatever a rebuild comes to depend on has to be written here too, or its changes go
 * unnoticed.
 */
#include "platform/ui/layout/LayoutSnapshot.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <typeinfo>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRoles.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace platform {

namespace {

// A label's sizes follow from its text, how it is drawn and its rectangle (taken with the object).
void AddLabel(LayoutSnapshot& into, const TextMeshProUGUI& label) {
    into.Add(std::string_view(label.text()));
    into.Add(std::string_view(label.font()));
    into.Add(label.fontSize());
    into.Add(static_cast<int>(label.alignment()));
    into.Add(label.enableWordWrapping());
    into.Add(label.richText());
    const Color color = label.color();
    into.Add(Vector2(color.r, color.g));
    into.Add(Vector2(color.b, color.a));
}

// For a group these are the totals its last calculation left, so a rebuild that alters them also
// alters the snapshot.
void AddSizes(LayoutSnapshot& into, const ILayoutElement& element) {
    into.Add(element.layoutPriority());
    into.Add(Vector2(element.minWidth(), element.minHeight()));
    into.Add(Vector2(element.preferredWidth(), element.preferredHeight()));
    into.Add(Vector2(element.flexibleWidth(), element.flexibleHeight()));
}

}  // namespace

void LayoutSnapshot::Take(const GameObject& root) {
    words_.clear();
    unsettled_ = false;
    const RectTransform* rect = LayoutCast<RectTransform>::First(root);
    const RectTransform* outside = rect ? rect->parentRect() : nullptr;
    Add(outside != nullptr);
    if (outside != nullptr) {
        Add(outside->rect());
    }
    AddObject(root);
}

void LayoutSnapshot::Add(float value) {
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void LayoutSnapshot::Add(Vector2 value) {
    // Packs x into the high half and y into the low: (1, 2) becomes 0x3F80000040000000. The
    // widening must come before the shift, as a 32-bit value cannot be shifted by 32.
    Add((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value.x)) << 32) |
        std::bit_cast<std::uint32_t>(value.y));
}

void LayoutSnapshot::Add(const Rect& value) {
    Add(value.position());
    Add(value.size());
}

// The length goes first, so "ab" then "c" differs from "a" then "bc". Ten characters make three
// words: the length, eight characters, and the last two filled up with zero bytes.
void LayoutSnapshot::Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, std::min(sizeof(word), text.size() - at));
        Add(word);
    }
}

void LayoutSnapshot::AddObject(const GameObject& object) {
    Add(&object);
    const Vector3 local = object.transform().localPosition();
    Add(Vector2(local.x, local.y));
    Add(local.z);
    Add(static_cast<std::uint64_t>(object.components().size()));
    for (const auto& component : object.components()) {
        AddComponent(*component);
    }
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeInHierarchy()) {
            AddObject(child->gameObject());
        }
    }
    // The address again closes the object, which keeps the nesting apart: B holding C gives B C C
    // B, while B and C side by side give B B C C.
    Add(&object);
}

void LayoutSnapshot::AddComponent(const Component& component) {
    // The names pair with the types by position, so both lists must change together.
    const auto [behaviour, rect, controller, element, label, sizes] =
        LayoutRoles<Behaviour, RectTransform, ILayoutController, LayoutElement, TextMeshProUGUI,
                    ILayoutElement>::Of(component);
    Add(&component);
    Add(&typeid(component));
    Add(component.IsAlive());
    if (behaviour != nullptr) {
        Add(behaviour->enabled());
    }
    if (rect != nullptr) {
        Add(rect->anchorMin());
        Add(rect->anchorMax());
        Add(rect->pivot());
        Add(rect->sizeDelta());
    }
    if (controller != nullptr) {
        controller->AddSettings(*this);
    }
    if (element != nullptr) {
        Add(element->ignoreLayout());
    }
    if (label != nullptr) {
        AddLabel(*this, *label);
    } else if (sizes != nullptr) {
        AddSizes(*this, *sizes);
    }
}

}  // namespace platform

/*
 * Start reads the parent's rect and its own once, turns them into one factor and writes it to all
 * three axes, replacing the local scale set before. Later size changes of either rect are not
 * followed. Without a parent, or when either object has no RectTransform, it logs an error and
 * leaves the scale alone.
 */
#include "framework/ui/widgets/UISimpleRectMatchScaler.h"

#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI {

float UISimpleRectMatchScaler::ScaleFor(EMatchMode mode, float parentWidth, float parentHeight, float width,
                                        float height) {
    switch (mode) {
        case EMatchMode::Width:
            return parentWidth / width;
        case EMatchMode::Height:
            return parentHeight / height;
        case EMatchMode::Expand:
            // A 100 x 100 rect in a 400 x 200 parent compares -300 < -100 and takes the height
            // ratio, 2; in a 200 x 400 parent -100 < -300 fails and the width ratio, also 2, is
            // taken. Equal differences take the width ratio.
            return width - parentWidth < height - parentHeight ? parentHeight / height : parentWidth / width;
    }
    // Reached only by a value outside the three named modes.
    return 1.0f;
}

void UISimpleRectMatchScaler::Start() {
    const std::string name = gameObject().name();
    platform::Transform* parent = transform().parent();
    if (parent == nullptr) {
        platform::Log::Error("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: " + name);
        return;
    }
    const auto* parentRect = parent->gameObject().GetComponent<platform::RectTransform>();
    if (parentRect == nullptr) {
        platform::Log::Error(
            "[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: " + name);
        return;
    }
    const auto* ownRect = gameObject().GetComponent<platform::RectTransform>();
    if (ownRect == nullptr) {
        platform::Log::Error(
            "[UISimpleRectMatchScaler.Start] 이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: " +
            name);
        return;
    }
    const float scale = ScaleFor(_matchMode, parentRect->rect().width, parentRect->rect().height,
                                 ownRect->rect().width, ownRect->rect().height);
    transform().set_localScale(platform::Vector3(scale, scale, scale));
}

void UISimpleRectMatchScaler::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_matchMode", _matchMode);
}

}  // namespace Orrivane::UI

/*
 * Finds descendants for the header's templates and writes their not-found message, so that the
 * logging needs one body for whatever T is asked for.
 */
#include "framework/ui/base/UIComponentUtil.h"

#include "platform/core/log/Log.h"

namespace Orrivane::UIv2 {

// Only a null `self` is logged here; a path without a match is left to the caller to report.
platform::Transform* UIComponentUtil::FindChild(platform::Transform* self, std::string_view path) {
    if (self == nullptr) {
        platform::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return self->Find(path);
}

void UIComponentUtil::ReportNotFound(const std::string& typeName, std::string_view path) {
    platform::Log::Error("[UIv2.UIComponentUtil.FindComponent<" + typeName +
                         ">] 오브젝트를 찾지 못했습니다. path: " + std::string(path));
}

}  // namespace Orrivane::UIv2

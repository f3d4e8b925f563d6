#pragma once

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

// Places its children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform

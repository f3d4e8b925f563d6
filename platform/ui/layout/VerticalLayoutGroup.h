#pragma once

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

// Places its children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform

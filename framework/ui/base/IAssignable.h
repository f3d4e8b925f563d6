#pragma once

namespace Orrivane::UIv2 {

// Marks a view whose parts are bound to fields by their prefixed names.
class IAssignable {
public:
    virtual ~IAssignable() = default;
};

}  // namespace Orrivane::UIv2

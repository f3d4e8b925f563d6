#pragma once

namespace Orrivane::Util {

// What a tween drives.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;
    // True once the driven thing is gone; the tween then ends without a final value.
    virtual bool IsInvalid() const = 0;
    // Applies the mapped ratio.
    virtual void Set(float ratio) = 0;
    // Applies the start value.
    virtual void SetStart() = 0;
    // Applies the end value.
    virtual void SetEnd() = 0;
};

}  // namespace Orrivane::Util

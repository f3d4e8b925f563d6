#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/LayoutSnapshot.h"

namespace platform {

// Sizes its own rectangle to what its content asks for (its layout group or label), along each axis.
class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    // What the width follows.
    FitMode horizontalFit() const { return horizontalFit_; }
    void set_horizontalFit(FitMode mode) { horizontalFit_ = mode; }
    // What the height follows.
    FitMode verticalFit() const { return verticalFit_; }
    void set_verticalFit(FitMode mode) { verticalFit_ = mode; }

    void SetLayoutHorizontal() override { Fit(0, horizontalFit_); }
    void SetLayoutVertical() override { Fit(1, verticalFit_); }
    bool isSelfController() const override { return true; }
    void AddSettings(LayoutSnapshot& into) const override;
    void LateUpdate() override;
    void Serialize(FieldVisitor& visitor) override;

private:
    void Fit(int axis, FitMode mode);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    // The tree as the last rebuild from here left it, while that rebuild changed nothing.
    LayoutSnapshot settled_;
};

}  // namespace platform

#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace platform {

// Sizes set by hand for a layout, winning over what the object's other parts say; a negative size leaves
// the say to them. With ignoreLayout the object is left out of its parent's layout altogether.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    // Left out of the parent's layout while set.
    bool ignoreLayout() const { return ignoreLayout_; }
    void set_ignoreLayout(bool value) { ignoreLayout_ = value; }
    float minWidth() const override { return minWidth_; }
    void set_minWidth(float value) { minWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float value) { minHeight_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float value) { preferredHeight_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return 1; }

    void Serialize(FieldVisitor& visitor) override;

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace platform

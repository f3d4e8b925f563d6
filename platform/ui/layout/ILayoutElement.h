#pragma once

namespace platform {

// A component with a say in its object's size under a layout: minimum, preferred and flexible sizes
// (a negative value has no say). The element with the highest priority that has a say wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Works out the horizontal sizes (children are done first).
    virtual void CalculateLayoutInputHorizontal() {}
    // Works out the vertical sizes (after every horizontal layout is set).
    virtual void CalculateLayoutInputVertical() {}
    // The sizes along each axis.
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Which element wins when several have a say.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace platform

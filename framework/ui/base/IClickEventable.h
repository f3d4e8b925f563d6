#pragma once

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace Orrivane::UIv2 {

// What a view's buttons and toggles call, each with itself, so that one handler tells them apart.
class IClickEventable {
public:
    virtual ~IClickEventable() = default;

    // A bound button was clicked.
    virtual void OnButtonEvent(platform::Button& button) = 0;
    // A bound toggle changed.
    virtual void OnToggleEvent(platform::Toggle& toggle) = 0;
};

}  // namespace Orrivane::UIv2

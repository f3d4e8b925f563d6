#pragma once

#include <functional>

namespace Orrivane::Core {

// What the store-version helper answers: the player chose to update, or not now.
enum class UpdateNotifyResult { Update = 1, NotNow = 2 };

// The popup view the store-version helper shows: a component of the template the settings name.
class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;

    // Opens the popup; `onCloseCallback` gets the player's choice when it closes by itself.
    virtual void Show(std::function<void(UpdateNotifyResult)> onCloseCallback) = 0;
    // Closes the popup without a choice.
    virtual void Hide() = 0;
};

}  // namespace Orrivane::Core

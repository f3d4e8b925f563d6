#pragma once

#include <functional>
#include <string>

namespace platform {

// The platform's runtime permissions ("android.permission.POST_NOTIFICATIONS").
class Permissions {
public:
    virtual ~Permissions() = default;

    // True when the user has granted `permission`.
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    // Asks the user for `permission`; `answer` receives whether it was granted.
    virtual void RequestUserPermission(const std::string& permission,
                                       std::function<void(bool granted)> answer) = 0;
};

}  // namespace platform

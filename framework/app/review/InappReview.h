#pragma once

namespace Orrivane::Core {

// The store's rating dialog: asks the review service for a flow and launches it; whether the dialog shows
// is the store's decision. Each call reports the prompt to analytics and makes its own request.
class InappReview {
public:
    // Returns at once; the request finishes through the service's answers, which are only logged.
    static void Show();
};

}  // namespace Orrivane::Core

#include "framework/ads/AdManager.h"

namespace Orrivane::Ads {

void AdManager::Init(const std::function<void()>& doneCallback) {
    if (doneCallback) {
        doneCallback();
    }
}

}  // namespace Orrivane::Ads

/*
 * Ties the store review prompt to one unlock pad, in Stage1 only. Its three fields make up the
 * pad's key, and a failed bind is logged and leaves the prompt off.
 */
#include "game/park/unlocks/ReviewEventSubscriber.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/interface/ads/InterstitialAd.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

void ReviewEventSubscriber::SubscribeProcess() {
    if (DB::DataManager::user.SelectedStage != Enums::Stage::Stage1) {
        return;
    }
    // The count is raised by one after a fixed "0": value 0 gives "01", value 9 would give "010".
    const std::string key = platform::Enum<Enums::WorkType>::Name(workType) + "0" +
                            std::to_string(static_cast<int>(workCount) + 1) +
                            platform::Enum<Azurel::TriggerType>::Name(triggerType);
    if (!BindTo(key, [] { Ads::InterstitialAd::AppReviewEvent(); })) {
        platform::Log::Error("[EventSubscriber] the scene has no pad \"" + key +
                             "\" to bind to; the review prompt stays off");
    }
}

}  // namespace TALMERIX

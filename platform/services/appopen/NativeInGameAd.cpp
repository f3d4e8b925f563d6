/*
 * Requests the unit's native ad on start and passes a failure on to the component's event; a
 * successful load needs no reaction here.
 */
#include "platform/services/appopen/NativeInGameAd.h"

#include <optional>

#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/Ref.h"
#include "platform/services/Services.h"

namespace platform {

void NativeInGameAd::Start() {
    Services::Get<AppOpenAds>().LoadNativeAd(
        adUnitId_, [self = Ref<NativeInGameAd>(this)](const std::optional<std::string>& error) {
            // The answer can come well after Start, so the reference to this component is tested
            // before it is used.
            if (error && self) {
                self->onAdLoadFailed_.Invoke(*error);
            }
        });
}

void NativeInGameAd::Serialize(FieldVisitor& visitor) {
    visitor.Field("adUnitId", adUnitId_);
    visitor.Field("onAdLoadFailed", onAdLoadFailed_);
}

}  // namespace platform

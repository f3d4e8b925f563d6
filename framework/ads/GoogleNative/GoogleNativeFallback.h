#pragma once

#include <memory>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/services/appopen/NativeInGameAd.h"

namespace Orrivane::GoogleNative {

// Paints the fallback picture on an in-game native ad's surface when the ad fails to load, instead of
// leaving the surface empty. It sits next to the native ad, whose load-failed event the scene binds to
// `OnAdLoadFailed`.
class GoogleNativeFallback : public platform::Behaviour {
public:
    // The picture resource's name (Resources/GoogleNativeFallback.png).
    static constexpr const char* FALLBACK_NAME = "GoogleNativeFallback";

    // The native ad this component serves (set in the scene).
    platform::Ref<platform::NativeInGameAd> native;

    // Loads the fallback picture; run once at start-up, before the first scene loads. A missing or
    // damaged picture is logged and leaves none.
    static void LoadGoogleNativeFallback();
    // The loaded fallback picture, or none.
    static const std::shared_ptr<const platform::Texture2D>& Fallback() { return texFallback; }

    // The native ad's load-failed handler: shows its surface with the fallback picture. The error is not
    // used.
    void OnAdLoadFailed(const std::string& error);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static inline std::shared_ptr<const platform::Texture2D> texFallback;
};

}  // namespace Orrivane::GoogleNative

/*
 * Keeps one decoded fallback picture for all components of this type and puts it on a native ad's
 * renderer when that ad fails to load. LoadGoogleNativeFallback has to succeed before
 * OnAdLoadFailed can have an effect; until then a failed ad leaves its surface as it was.
 */
#include "framework/ads/GoogleNative/GoogleNativeFallback.h"

#include <optional>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/ImageConversion.h"

namespace Orrivane::GoogleNative {

void GoogleNativeFallback::LoadGoogleNativeFallback() {
    // Cleared first, so that either early return below leaves no picture, even after an earlier
    // successful load.
    texFallback = nullptr;
    const auto file = platform::Paths::resourcesPath() / (std::string(FALLBACK_NAME) + ".png");
    const std::optional<std::vector<std::uint8_t>> bytes = platform::Files::ReadAllBytes(file);
    if (!bytes) {
        platform::Log::Warning("[Orrivane.GoogleNativeFallback.LoadGoogleNativeFallback] STOP | no picture " +
                               file.string());
        return;
    }
    auto texture = std::make_shared<platform::Texture2D>(1, 1);
    if (!platform::ImageConversion::LoadImage(*texture, *bytes)) {
        platform::Log::Error(
            "[Orrivane.GoogleNativeFallback.LoadGoogleNativeFallback] STOP | not a PNG picture: " +
            file.string());
        return;
    }
    // Published only after decoding succeeded, so a half-made texture is never handed out.
    texFallback = std::move(texture);
}

void GoogleNativeFallback::OnAdLoadFailed(const std::string& /*error*/) {
    if (!texFallback || !native) {
        return;
    }
    platform::Renderer* renderer = native->GetComponent<platform::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    // A renderer draws only when it is enabled and its object is active, so both are switched on.
    renderer->set_enabled(true);
    renderer->gameObject().SetActive(true);
    // Without a material the surface is switched on but gets no picture.
    if (std::shared_ptr<platform::Material> material = renderer->material()) {
        material->set_mainTexture(texFallback);
        renderer->set_material(std::move(material));
    }
}

void GoogleNativeFallback::Serialize(platform::FieldVisitor& visitor) {
    // The picture is static and loaded from the resources, so only the reference to the ad is
    // serialized.
    visitor.Field("native", native);
}

}  // namespace Orrivane::GoogleNative

/*
 * Turns a blend's elapsed time into the eased fraction that Evaluate mixes two states by.
 */
#include "platform/render/cameras/CameraBlend.h"

#include "platform/runtime/maths/Mathf.h"

namespace platform {

float CameraBlend::progress() const {
    // A duration of zero counts as complete and is never divided by.
    return duration_ > 0.0f ? Mathf::SmoothStep(0.0f, 1.0f, static_cast<float>(elapsed_ / duration_)) : 1.0f;
}

}  // namespace platform

#pragma once

#include <memory>

#include "framework/util/tween/ITweenJob.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/runtime/maths/Color.h"
#include "platform/ui/widgets/Graphic.h"

namespace Orrivane::Util {

// The colour target behind a handle, or null once it is gone.
inline std::shared_ptr<platform::Material> ColorTargetOf(const std::weak_ptr<platform::Material>& handle) {
    return handle.lock();
}
template <typename T>
T* ColorTargetOf(const platform::Ref<T>& handle) {
    return handle.Get();
}

// Drives the colour of a material (its main colour), a sprite renderer or a UI graphic, channel by channel
// and unclamped, so an overshooting mapping leaves 0..1. The job does not keep its target alive.
template <typename Handle>
struct ColorJob final : ITweenJob {
    Handle to;
    platform::Color start;
    platform::Color end;
    platform::Color gap;

    ColorJob(Handle target, platform::Color from, platform::Color until)
        : to(std::move(target)), start(from), end(until), gap(until - from) {}

    bool IsInvalid() const override { return !ColorTargetOf(to); }
    void Set(float ratio) override { Paint(start + gap * ratio); }
    void SetStart() override { Paint(start); }
    void SetEnd() override { Paint(end); }

private:
    void Paint(const platform::Color& color) {
        if (auto target = ColorTargetOf(to)) {
            target->set_color(color);
        }
    }
};

using MaterialColorJob = ColorJob<std::weak_ptr<platform::Material>>;
using SpriteColorJob = ColorJob<platform::Ref<platform::SpriteRenderer>>;
using GraphicColorJob = ColorJob<platform::Ref<platform::Graphic>>;

}  // namespace Orrivane::Util

#pragma once

#include "platform/render/renderers/Renderer.h"

namespace platform {

// The renderer that draws a particle system's particles; everything it keeps is the renderer's.
class ParticleSystemRenderer final : public Renderer {};

}  // namespace platform

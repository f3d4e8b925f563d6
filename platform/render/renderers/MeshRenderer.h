#pragma once

#include "platform/render/renderers/Renderer.h"

namespace platform {

// The renderer of a static mesh; everything it keeps is the renderer's.
class MeshRenderer final : public Renderer {};

}  // namespace platform

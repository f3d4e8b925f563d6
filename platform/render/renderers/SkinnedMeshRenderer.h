#pragma once

#include "platform/render/renderers/Renderer.h"

namespace platform {

// The renderer of a mesh bent by bones (characters); everything it keeps is the renderer's.
class SkinnedMeshRenderer final : public Renderer {};

}  // namespace platform

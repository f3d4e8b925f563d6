#pragma once

#include <cstdint>

namespace TALMERIX {

// The sprite folders: the global sprites and one folder per stage (a stage's value plus 1).
enum class ResourcesPath : std::int32_t {
    GlobalSprites = 0,
    Stage1Sprites = 1,
    Stage2Sprites = 2,
    Stage3Sprites = 3,
    Stage4Sprites = 4,
    Stage5Sprites = 5,
    Stage6Sprites = 6,
    Stage7Sprites = 7,
};

}  // namespace TALMERIX

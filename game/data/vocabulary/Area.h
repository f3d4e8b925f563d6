#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX {

// A park area that a pay pad opens; each shares its name with the area's trigger type, whose value is 8 more.
enum class Area : std::int32_t {
    None = 0,
    Area01_Unlock = 1,
    Area02_Unlock = 2,
    Area03_Unlock = 3,
};

constexpr auto EnumMembers(Area) {
    using E = Area;
    return std::to_array<platform::EnumMember<E>>({
        {E::None, "None"},
        {E::Area01_Unlock, "Area01_Unlock"},
        {E::Area02_Unlock, "Area02_Unlock"},
        {E::Area03_Unlock, "Area03_Unlock"},
    });
}

}  // namespace TALMERIX

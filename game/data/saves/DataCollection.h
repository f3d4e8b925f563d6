#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::DB {

// The records saved under their collection name: the player record and the tutorial record.
enum class DataCollection : std::int32_t {
    User = 0,
    Tutorial = 1,
};

constexpr auto EnumMembers(DataCollection) {
    using E = DataCollection;
    return std::to_array<platform::EnumMember<E>>({
        {E::User, "User"},
        {E::Tutorial, "Tutorial"},
    });
}

}  // namespace TALMERIX::DB

#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::DB {

// The currencies an amount setter addresses; Gold is the selected stage's money.
enum class GoodsType : std::int32_t {
    Gold = 0,
    PassTicket = 1,
    Video = 2,
    Candy = 3,
};

constexpr auto EnumMembers(GoodsType) {
    using E = GoodsType;
    return std::to_array<platform::EnumMember<E>>({
        {E::Gold, "Gold"},
        {E::PassTicket, "PassTicket"},
        {E::Video, "Video"},
        {E::Candy, "Candy"},
    });
}

}  // namespace TALMERIX::DB

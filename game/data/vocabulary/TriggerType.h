/*
 * Numbers the pay-pad kinds and lists their spellings, which become parts of trigger keys.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::Azurel {

// The kind of a pay pad; its name is the suffix of most trigger keys.
enum class TriggerType : std::int32_t {
    None = 0,
    // The leading underscore joins the name to a facility name: "TicketOffice" and "_Unlock" give
    // "TicketOffice_Unlock".
    _Unlock = 1,
    // The facility level a pad stands for is its value minus 1: _Unlock is level 0, _Lv1 level 1,
    // _Lv2 level 2.
    _Lv1 = 2,
    _Lv2 = 3,
    _Staff = 4,
    Worker_Unlock = 5,
    Worker_Lv1 = 6,
    Worker_Lv2 = 7,
    Worker_Lv3 = 8,
    // The three area pads stay consecutive, because Area's values 1 to 3 plus 8 must give 9 to 11.
    Area01_Unlock = 9,
    Area02_Unlock = 10,
    Area03_Unlock = 11,
    End = 12,
    Area_0 = 13,
};

constexpr auto EnumMembers(TriggerType) {
    using T = TriggerType;
    return std::to_array<platform::EnumMember<T>>({
        {T::None, "None"},
        {T::_Unlock, "_Unlock"},
        {T::_Lv1, "_Lv1"},
        {T::_Lv2, "_Lv2"},
        {T::_Staff, "_Staff"},
        {T::Worker_Unlock, "Worker_Unlock"},
        {T::Worker_Lv1, "Worker_Lv1"},
        {T::Worker_Lv2, "Worker_Lv2"},
        {T::Worker_Lv3, "Worker_Lv3"},
        {T::Area01_Unlock, "Area01_Unlock"},
        {T::Area02_Unlock, "Area02_Unlock"},
        {T::Area03_Unlock, "Area03_Unlock"},
        {T::End, "End"},
        {T::Area_0, "Area_0"},
    });
}

}  // namespace TALMERIX::Azurel

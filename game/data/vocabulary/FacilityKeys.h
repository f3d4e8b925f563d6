#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// Every facility slot a stage can hold. Records are keyed by these values in memory and by these names in
// the save files, so neither may change; the values are not grouped by kind (SnackShop02 came last).
enum class FacilityKeys : std::int32_t {
    TicketOffice = 0,
    KidsRide01 = 1,
    KidsRide02 = 2,
    KidsRide03 = 3,
    KidsRide04 = 4,
    KidsDropTower01 = 5,
    KidsDropTower02 = 6,
    Rail01 = 7,
    Rail02 = 8,
    Roller01 = 9,
    Roller02 = 10,
    Roller03 = 11,
    Roller04 = 12,
    Roller05 = 13,
    Roller06 = 14,
    Roller07 = 15,
    Viking = 16,
    DropTower = 17,
    Playground01 = 18,
    SnackShop = 19,
    PhotoZone = 20,
    GoodsShop_01 = 21,
    GoodsShop_02 = 22,
    GoodsShop_03 = 23,
    MainPlace = 24,
    Area = 25,
    Office = 26,
    SnackShop02 = 27,
};

constexpr auto EnumMembers(FacilityKeys) {
    using F = FacilityKeys;
    return std::to_array<platform::EnumMember<F>>({
        {F::TicketOffice, "TicketOffice"},
        {F::KidsRide01, "KidsRide01"},
        {F::KidsRide02, "KidsRide02"},
        {F::KidsRide03, "KidsRide03"},
        {F::KidsRide04, "KidsRide04"},
        {F::KidsDropTower01, "KidsDropTower01"},
        {F::KidsDropTower02, "KidsDropTower02"},
        {F::Rail01, "Rail01"},
        {F::Rail02, "Rail02"},
        {F::Roller01, "Roller01"},
        {F::Roller02, "Roller02"},
        {F::Roller03, "Roller03"},
        {F::Roller04, "Roller04"},
        {F::Roller05, "Roller05"},
        {F::Roller06, "Roller06"},
        {F::Roller07, "Roller07"},
        {F::Viking, "Viking"},
        {F::DropTower, "DropTower"},
        {F::Playground01, "Playground01"},
        {F::SnackShop, "SnackShop"},
        {F::PhotoZone, "PhotoZone"},
        {F::GoodsShop_01, "GoodsShop_01"},
        {F::GoodsShop_02, "GoodsShop_02"},
        {F::GoodsShop_03, "GoodsShop_03"},
        {F::MainPlace, "MainPlace"},
        {F::Area, "Area"},
        {F::Office, "Office"},
        {F::SnackShop02, "SnackShop02"},
    });
}

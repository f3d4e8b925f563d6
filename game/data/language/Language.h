#pragma once

#include <array>
#include <string>

#include "platform/runtime/records/EnumMember.h"

// The game's languages; the member names are the column suffixes of the game tables.
enum class Language : int { _KOR = 0, _ENG = 1 };

constexpr auto EnumMembers(Language) {
    return std::to_array<platform::EnumMember<Language>>(
        {{Language::_KOR, "_KOR"}, {Language::_ENG, "_ENG"}});
}

// One text per language, indexed by the Language value.
using LocalizedText = std::array<std::string, EnumMembers(Language{}).size()>;

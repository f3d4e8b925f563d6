#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/ui/cheat/E_CheatType.h"

namespace Orrivane::Util {

// One registered cheat: its id, name, description, kind and the function that executes it with a value
// text and answers a text.
struct CheatItem {
    // Executes the cheat with the row's value text.
    using Execute = std::function<std::string(const std::string&)>;

    int Id = 0;
    std::string Name;
    std::string Description;
    Execute OnExecute;
    E_CheatType CheatType = E_CheatType::Button;

    // "True" or "False" in any letter case as a bool; nothing for any other text.
    static std::optional<bool> ReadBool(const std::string& text);
};

}  // namespace Orrivane::Util

#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

namespace TALMERIX {

// The working state of one finished stage while the save correction rebuilds it.
class Datacorrect {
public:
    // The key of the level row of the stage's current star level: where the walk back starts.
    std::string currentTriggerkey;
    // Star points summed during the walk.
    int starPoint = 0;
    // Keys whose points were counted.
    std::set<std::string> processedKeys;
    // Prerequisite keys already applied to the records.
    std::set<std::string> onSameKeys;
    // Partial prerequisites for the rebuilt trigger record; a finished stage has none, so it stays empty.
    nlohmann::ordered_map<std::string, std::vector<std::string>> _remainDic;
};

}  // namespace TALMERIX

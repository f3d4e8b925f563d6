#pragma once

#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "game/data/vocabulary/Enums.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

// The trigger progress of one stage, saved as "{stage}_Trigger". Maps keep insertion order, as the file
// does, so a rewrite changes nothing that was not changed.
class TriggerSaveData {
public:
    // Each armed pad's key and the price still to pay.
    nlohmann::ordered_map<std::string, int> _savetriggerdata;
    // For each pad still waiting: the needed keys received so far, in order of payment.
    nlohmann::ordered_map<std::string, std::vector<std::string>> _remainingtriggerkeydata;
    // Each opened area's name mapped to "Unlock".
    nlohmann::ordered_map<std::string, std::string> _areatriggerdata;

    // The save key of a stage's trigger progress ("Stage1_Trigger"); the park and the save correction
    // both read and write the file under it.
    static std::string Key(Enums::Stage stage) {
        return platform::Enum<Enums::Stage>::Name(stage) + "_Trigger";
    }

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("_savetriggerdata", _savetriggerdata);
        fields.Field("_remainingtriggerkeydata", _remainingtriggerkeydata);
        fields.Field("_areatriggerdata", _areatriggerdata);
    }
};

}  // namespace TALMERIX

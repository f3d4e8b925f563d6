#pragma once

#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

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

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("_savetriggerdata", _savetriggerdata);
        fields.Field("_remainingtriggerkeydata", _remainingtriggerkeydata);
        fields.Field("_areatriggerdata", _areatriggerdata);
    }
};

}  // namespace TALMERIX

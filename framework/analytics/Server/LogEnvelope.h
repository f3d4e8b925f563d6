#pragma once

#include <string>
#include <vector>

#include "framework/analytics/Server/ETableType.h"

namespace Orrivane::Analytics::Server {

// One request to the log server: a table and its records.
struct LogEnvelope {
    // The version of the records' layout that the server expects.
    static constexpr int API_VERSION = 241210;

    // The table the records belong to.
    ETableType table = ETableType::_iaa;
    // The records, each one compact JSON object.
    std::vector<std::string> records;
    // The records came from the table's stack, and go back to it when the server never answered them.
    bool stacked = false;

    // The request body: {"api_v":241210,"bundle_id":...,"t_id":...,"data":[records]}.
    std::string Text(const std::string& bundleId) const;
};

}  // namespace Orrivane::Analytics::Server

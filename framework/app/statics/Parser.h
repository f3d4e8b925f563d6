#pragma once

#include "framework/app/statics/IParser.h"

namespace Orrivane::Statics {

// The framework's tables: "RemoteConfig" and "DISWPData"; any other table name is ignored.
class Parser : public IParser {
public:
    // Parses the table into the store when its name is one of the framework's.
    void ParseStatic(const std::string& key, std::string_view jsonString) override;
};

}  // namespace Orrivane::Statics

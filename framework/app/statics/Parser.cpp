/*
 * Chooses the row type from the table's name and lets DataBase::Parse fill the shared store. Names
 * must match exactly, including case.
 */
#include "framework/app/statics/Parser.h"

#include "framework/app/statics/DISWPData.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"

namespace Orrivane::Statics {

void Parser::ParseStatic(const std::string& key, std::string_view jsonString) {
    if (key == DISWPData::TypeName) {
        DataBase::Parse<DISWPData>(jsonString);
    } else if (key == RemoteConfig::TypeName) {
        DataBase::Parse<RemoteConfig>(jsonString);
    }
}

}  // namespace Orrivane::Statics

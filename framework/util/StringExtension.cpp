/*
 * Looks up remote-configuration rows by key and reads them as text or numbers. The numeric readers
 * go through RemoteConfigToString and pass its text to the matching parser in
 * CollectionExtensions. A missing row thus reaches the parsers as an empty string and needs no
 * separate handling there.
 */
#include "framework/util/StringExtension.h"

#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"

namespace Orrivane::LaunchOps::Util {

using Orrivane::Util::CollectionExtensions;

std::string StringExtension::RemoteConfigToString(std::string_view key) {
    const Statics::RemoteConfig* entry = Statics::DataBase::Get<Statics::RemoteConfig>(std::string(key));
    // The result is a copy, independent of the table row.
    return entry != nullptr ? entry->value : std::string();
}

std::int32_t StringExtension::RemoteConfigToInt(std::string_view key) {
    return CollectionExtensions::IntValue(RemoteConfigToString(key));
}

std::int64_t StringExtension::RemoteConfigToLong(std::string_view key) {
    return CollectionExtensions::LongValue(RemoteConfigToString(key));
}

float StringExtension::RemoteConfigToFloat(std::string_view key) {
    return CollectionExtensions::FloatValue(RemoteConfigToString(key));
}

double StringExtension::RemoteConfigToDouble(std::string_view key) {
    return CollectionExtensions::DoubleValue(RemoteConfigToString(key));
}

}  // namespace Orrivane::LaunchOps::Util

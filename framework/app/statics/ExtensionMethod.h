#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orrivane::Statics {

// Text lookups in the static tables.
class ExtensionMethod {
public:
    // The text of key `o` in the Locale table in the application's language; the key itself (logged) when
    // there is no such row, and for a language without a column.
    static std::string Locale(std::string_view o);
    // Locale(o) with "{0}", "{1}", ... replaced by the parameters.
    static std::string Locale(std::string_view o, const std::vector<std::string>& parameters);
};

}  // namespace Orrivane::Statics

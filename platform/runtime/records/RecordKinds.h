#pragma once

#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

// The container kinds a saved record may hold beyond the plain values of JsonValue.

// A list, written as a JSON array.
template <typename T>
concept RecordList = requires {
    typename T::value_type;
}
&&std::is_same_v<T, std::vector<typename T::value_type>>;

// An optional value, written as null when empty (the runtime's empty reference).
template <typename T>
concept RecordOptional = requires {
    typename T::value_type;
}
&&std::is_same_v<T, std::optional<typename T::value_type>>;

// A dictionary: any map type, such as nlohmann::ordered_map where the file's order is kept.
template <typename T>
concept RecordDictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
};

}  // namespace platform

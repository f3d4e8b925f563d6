#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/maths/Random.h"

namespace Orrivane::Util {

// Parsers that never fail, null-or-empty tests that know the remote tables' "null", list converters,
// the framework's two shuffles and a few safe collection reads. Remote-configuration texts arrive from
// sheets that write a missing cell as "null", so that text counts as empty everywhere here.
class CollectionExtensions {
public:
    // "True" or "False" in any letter case, white space and NULs around allowed; else the fallback.
    static bool BoolValue(std::string_view o, bool fallback = false);
    // The en-US float rule (no group separators, whatever the device's language); else the fallback.
    static float FloatValue(std::string_view o, float fallback = 0);
    // The en-US float rule for doubles.
    static double DoubleValue(std::string_view o, double fallback = 0);
    // The integer rule: white space around, one sign, decimal digits only, within the type's range.
    static std::int8_t SbyteValue(std::string_view o, std::int8_t fallback = 0);
    static std::int16_t ShortValue(std::string_view o, std::int16_t fallback = 0);
    static std::int32_t IntValue(std::string_view o, std::int32_t fallback = 0);
    static std::int64_t LongValue(std::string_view o, std::int64_t fallback = 0);
    static std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback = 0);
    static std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback = 0);
    static std::uint32_t UintValue(std::string_view o, std::uint32_t fallback = 0);
    static std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback = 0);

    // Empty, or exactly "null" (letter case counts; white space is not empty).
    static bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }
    // A missing collection or one without elements.
    template <typename C>
    requires requires(const C& c) { c.size(); }
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || collection->size() <= 0;
    }

    // Every part of `s` between separators, empty parts included; nothing for "null" or a NUL separator.
    static std::vector<std::string> ToStringList(std::string_view s, char separator = ',');
    // The non-empty parts of `s`, each converted by `onConvert`, in order.
    template <typename T>
    static std::vector<T> ToList(std::string_view s, const std::function<T(std::string_view)>& onConvert,
                                 char separator = ',');
    // ToList with the parser of the element type and fallback 0 (false), so a bad part becomes 0.
    static std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
    static std::vector<float> ToFloatList(std::string_view s, char separator = ',');
    static std::vector<double> ToDoubleList(std::string_view s, char separator = ',');
    static std::vector<std::int8_t> ToSbyteList(std::string_view s, char separator = ',');
    static std::vector<std::int16_t> ToShortList(std::string_view s, char separator = ',');
    static std::vector<std::int32_t> ToIntList(std::string_view s, char separator = ',');
    static std::vector<std::int64_t> ToLongList(std::string_view s, char separator = ',');
    static std::vector<std::uint8_t> ToByteList(std::string_view s, char separator = ',');
    static std::vector<std::uint16_t> ToUshortList(std::string_view s, char separator = ',');
    static std::vector<std::uint32_t> ToUintList(std::string_view s, char separator = ',');
    static std::vector<std::uint64_t> ToUlongList(std::string_view s, char separator = ',');

    // The half-swap shuffle: each first-half element swaps five times with one of the second half; with an
    // odd count the last element stays. The global generator's sequence is left as it was.
    template <typename T>
    static void Shuffle(std::span<T> list, std::optional<std::int32_t> seed = std::nullopt);
    // The swap-down shuffle, with its skipped and redirected draws; the generator is left as it was.
    template <typename T>
    static void FisherYatesShuffle(std::span<T> list, std::optional<std::int32_t> seed = std::nullopt);
    // Shuffle without a seed, under the names the framework's callers use.
    template <typename T>
    static void ShuffleArray(std::span<T> array) {
        Shuffle(array);
    }
    template <typename T>
    static void ShffleTArray(std::span<T> array) {
        Shuffle(array);
    }
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }
    template <typename T>
    static void ShuffleTList(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }
    static void ShuffleIntArray(std::span<int> array) { Shuffle(array); }
    static void ShuffleIntList(std::vector<int>& list) { Shuffle(std::span<int>(list)); }
    static void ShuffleStringList(std::span<std::string> list) { Shuffle(list); }

    // A present list with 0 <= index < count.
    template <typename C>
    static bool IsWithinRange(const C* src, int index) {
        return src != nullptr && index >= 0 && static_cast<std::size_t>(index) < src->size();
    }
    // A present list with index outside it; a missing list is neither within nor out of range.
    template <typename C>
    static bool IsOutOfRange(const C* src, int index) {
        return src != nullptr && !IsWithinRange(src, index);
    }
    // The element at `index` into `value` (the default first); false for a missing list or a bad index.
    template <typename C, typename T>
    static bool TryGetValue(const C* list, int index, T& value);
    // The value under `key`, made and added when absent; nullptr for a missing dictionary.
    template <typename M>
    static typename M::mapped_type* GetOrNew(M* src, const typename M::key_type& key);
    // As GetOrNew, a new value being an array of `length` default elements.
    template <typename M>
    static typename M::mapped_type* GetOrNewArray(M* src, const typename M::key_type& key, int length);

private:
    // The parts of `s` at `separator`, or none for an empty text, "null" or a NUL separator.
    static std::vector<std::string_view> Split(std::string_view s, char separator);
    // Saves the global generator, seeds it, runs `shuffle` and restores it.
    static void WithSeededRandom(std::optional<std::int32_t> seed,
                                 const std::function<void(platform::Random&)>& shuffle);
};

template <typename T>
std::vector<T> CollectionExtensions::ToList(std::string_view s,
                                            const std::function<T(std::string_view)>& onConvert,
                                            char separator) {
    std::vector<T> list;
    for (const std::string_view part : Split(s, separator)) {
        if (!IsNullOrEmpty(part)) {
            list.push_back(onConvert(part));
        }
    }
    return list;
}

template <typename T>
void CollectionExtensions::Shuffle(std::span<T> list, std::optional<std::int32_t> seed) {
    if (list.size() < 2) {
        return;
    }
    WithSeededRandom(seed, [list](platform::Random& random) {
        const int half = static_cast<int>(list.size()) / 2;
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < half; ++i) {
                std::swap(list[i], list[half + random.Range(0, half)]);
            }
        }
    });
}

template <typename T>
void CollectionExtensions::FisherYatesShuffle(std::span<T> list, std::optional<std::int32_t> seed) {
    if (list.size() < 2) {
        return;
    }
    WithSeededRandom(seed, [list](platform::Random& random) {
        for (int m = static_cast<int>(list.size()); m >= 2; --m) {
            int r = random.Range(0, m);
            const int last = m - 1;
            if (r == last) {
                if (last % 2 == 1) {
                    continue;
                }
                r = m - 2;
            }
            std::swap(list[r], list[last]);
        }
    });
}

template <typename C, typename T>
bool CollectionExtensions::TryGetValue(const C* list, int index, T& value) {
    value = T{};
    if (!IsWithinRange(list, index)) {
        return false;
    }
    value = (*list)[static_cast<std::size_t>(index)];
    return true;
}

template <typename M>
typename M::mapped_type* CollectionExtensions::GetOrNew(M* src, const typename M::key_type& key) {
    if (src == nullptr) {
        return nullptr;
    }
    return &(*src)[key];
}

template <typename M>
typename M::mapped_type* CollectionExtensions::GetOrNewArray(M* src, const typename M::key_type& key,
                                                             int length) {
    if (src == nullptr) {
        return nullptr;
    }
    const auto [at, added] = src->try_emplace(key);
    if (added) {
        at->second.resize(static_cast<std::size_t>(length));
    }
    return &at->second;
}

}  // namespace Orrivane::Util

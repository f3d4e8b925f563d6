#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Util {

// Random members of an enumeration, drawn with the engine's global generator (its state is left as the
// draws leave it).
class EnumUtil {
public:
    // A member drawn uniformly from the members sorted by value; the zero value, logged, when there is none.
    template <platform::ListedEnum T>
    static T GetRandomValue() {
        const std::vector<T> values = platform::Enum<T>::Values();
        if (values.empty()) {
            return NoValue<T>();
        }
        const int index = platform::Random::Shared().Range(0, static_cast<int>(values.size()));
        return values[static_cast<std::size_t>(index)];
    }
    // A member other than `ignoreValue`, in at most kMaxTries draws; the zero value, logged, after that.
    template <platform::ListedEnum T>
    static T GetRandomValueWithIgnoreValue(T ignoreValue) {
        return DrawAvoiding<T>([ignoreValue](T value) { return value == ignoreValue; });
    }
    // A member not in `ignoreValues`, in at most kMaxTries draws; the zero value, logged, after that.
    template <platform::ListedEnum T>
    static T GetRandomValueWithIgnoreValues(std::span<const T> ignoreValues) {
        return DrawAvoiding<T>([ignoreValues](T value) {
            return std::find(ignoreValues.begin(), ignoreValues.end(), value) != ignoreValues.end();
        });
    }

private:
    // How many draws an avoiding pick takes before it gives up.
    static constexpr int kMaxTries = 20;

    template <platform::ListedEnum T, typename Ignored>
    static T DrawAvoiding(const Ignored& ignored) {
        for (int i = 0; i < kMaxTries; ++i) {
            const T value = GetRandomValue<T>();
            if (!ignored(value)) {
                return value;
            }
        }
        return NoValue<T>();
    }
    template <platform::ListedEnum T>
    static T NoValue() {
        platform::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " +
                             StringExtensions::TypeName(typeid(T)));
        return T{};
    }
};

}  // namespace Orrivane::Util

#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "framework/util/tween/ITweenJob.h"

namespace Orrivane::Util {

// Whether a value counts as null: a pointer or handle equal to nullptr, an empty optional. Plain values
// never do.
template <typename T>
bool IsNullValue(const T& value) {
    if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

// A caller's own value driven by the caller's action: the action gets the same `to` at every step with the
// mapped ratio and writes the value wherever it belongs.
template <typename T>
struct ManualJob final : ITweenJob {
    using Interpolate = std::function<void(T, float)>;

    T to;
    Interpolate interpolate;

    ManualJob(T value, Interpolate action) : to(std::move(value)), interpolate(std::move(action)) {}

    bool IsInvalid() const override { return IsNullValue(to); }
    void Set(float ratio) override { interpolate(to, ratio); }
    void SetStart() override { Set(0.0f); }
    void SetEnd() override { Set(1.0f); }
};

}  // namespace Orrivane::Util

#pragma once

#include <concepts>
#include <sstream>
#include <string>

namespace Orrivane::Util {

// A value with a flag that says whether it changed since it was last confirmed, so that a consumer
// refreshes only on a real change. A copy carries its own flag.
template <std::equality_comparable T>
struct BufferedValue {
    // The held value.
    T value;
    // Whether the value changed since the last Confirm.
    bool IsChanged = true;

    // Holds `initial`, marked as changed.
    explicit BufferedValue(T initial) : value(std::move(initial)) {}

    // The held value; the flag is left alone.
    const T& Value() const { return value; }
    // Replaces the value and marks it changed, unless it equals the held one.
    void set_Value(T next) {
        if (next == value) {
            return;
        }
        value = std::move(next);
        IsChanged = true;
    }
    // Clears the flag and answers the value.
    const T& Confirm() {
        IsChanged = false;
        return value;
    }
    // "<value>, True" or "<value>, False".
    std::string ToString() const {
        std::ostringstream text;
        text << value << ", " << (IsChanged ? "True" : "False");
        return text.str();
    }
};

}  // namespace Orrivane::Util

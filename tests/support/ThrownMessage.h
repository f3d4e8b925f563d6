#pragma once

#include <stdexcept>
#include <string>

namespace testing_support {

// The message of the argument error `call` throws, or "" when it throws none.
template <typename F>
std::string ThrownMessage(F call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace testing_support

#pragma once

#include <type_traits>

namespace platform {

// What the waits accept as a predicate. GCC 12 destroys a lambda temporary twice when it is written
// inside a co_await expression and owns something (a shared_ptr or a text captured by value), so a
// predicate written in place must own nothing: capture by reference or pointer (the waiting frame keeps
// its locals alive for the whole wait). A named std::function may be passed as it is.
template <typename F>
concept WaitPredicate = std::is_invocable_r_v<bool, F&> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

}  // namespace platform

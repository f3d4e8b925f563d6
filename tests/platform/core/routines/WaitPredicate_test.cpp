/*
 * Checks which callable types WaitPredicate lets through, nearly all of it at compile time, so a
 * wrong answer stops the build.
 */
#include "platform/core/routines/WaitPredicate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::WaitPredicate;

TEST(WaitPredicateTest, PredicatesWrittenInPlaceMustNotOwnWhatTheyCapture) {
    auto owner = std::make_shared<int>(1);
    auto owning = [owner] { return *owner == 1; };
    auto borrowing = [&owner] { return *owner == 1; };
    static_assert(!WaitPredicate<decltype(owning)>);
    static_assert(WaitPredicate<decltype(borrowing)>);
    // The `&` makes the difference: a named function object is accepted as an lvalue, and the same
    // type is refused as a temporary.
    static_assert(WaitPredicate<std::function<bool()>&>, "a named function object is copied safely");
    static_assert(!WaitPredicate<std::function<bool()>>);
    // The lambda is called inside `decltype`, so the type tested is `double`.
    static_assert(!WaitPredicate<decltype([] { return 3.0; }())>, "not a predicate at all");
    EXPECT_TRUE(borrowing());
}

}  // namespace

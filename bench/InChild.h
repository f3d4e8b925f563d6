#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>

namespace bench {

// Runs `measure` in a fresh process, as a start of the game is (the game's state lives for the process),
// and answers what it measured, or a default `Result` when the child could not report.
template <typename Measure, typename Result = std::invoke_result_t<Measure>>
Result InChild(Measure&& measure) {
    static_assert(std::is_trivially_copyable_v<Result>, "the child reports its result as raw bytes");
    int ends[2];
    if (::pipe(ends) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const Result result = measure();
        const ssize_t written = ::write(ends[1], &result, sizeof result);
        ::_exit(written == sizeof result ? 0 : 1);
    }
    ::close(ends[1]);
    Result result;
    const ssize_t read = ::read(ends[0], &result, sizeof result);
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return read == sizeof result ? result : Result{};
}

}  // namespace bench

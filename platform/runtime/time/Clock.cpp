/*
 * Answers the current UTC time and the local offset either from the system or from two
 * process-wide pinned values, which the public methods read and write under one lock. The two pins
 * are independent: with only the time pinned, the offset still comes from the system's zone rules
 * for the instant asked about.
 */
#include "platform/runtime/time/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

// 1970-01-01 in ticks since 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t SystemUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

TimeSpan SystemOffset(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // An instant that the C library cannot convert counts as having no offset.
        return TimeSpan();
    }
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

std::int64_t Clock::UtcTicks() {
    std::lock_guard lock(mutex_);
    return pinnedUtcTicks_ ? *pinnedUtcTicks_ : SystemUtcTicks();
}

TimeSpan Clock::LocalOffset(std::int64_t utcTicks) {
    std::lock_guard lock(mutex_);
    return pinnedOffset_ ? *pinnedOffset_ : SystemOffset(utcTicks);
}

void Clock::PinUtcTicks(std::int64_t utcTicks) {
    std::lock_guard lock(mutex_);
    pinnedUtcTicks_ = utcTicks;
}

void Clock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    // Asks SystemUtcTicks directly, because UtcTicks would lock the non-recursive mutex a second
    // time.
    pinnedUtcTicks_ = (TimeSpan(pinnedUtcTicks_.value_or(SystemUtcTicks())) + span).Ticks();
}

void Clock::PinLocalOffset(TimeSpan offset) {
    std::lock_guard lock(mutex_);
    pinnedOffset_ = offset;
}

void Clock::Reset() {
    std::lock_guard lock(mutex_);
    pinnedUtcTicks_.reset();
    pinnedOffset_.reset();
}

}  // namespace platform

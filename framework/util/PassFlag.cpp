/*
 * Both waits poll the stored outcome once per frame and leave it in place, so the caller can read
 * it afterwards.
 */
#include "framework/util/PassFlag.h"

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Util {

platform::Routine PassFlag::Wait(std::optional<std::string> log) {
    while (_result == EResult::None) {
        if (log) {
            platform::Log::Info(*log);
        }
        co_await platform::NextFrame{};
    }
}

platform::Routine PassFlag::Wait(float timeoutSec, std::optional<std::string> log) {
    const float start = platform::Time::realtimeSinceStartup();
    while (_result == EResult::None) {
        // The clock is checked only while no outcome exists, so a result set before this step wins
        // over an expired timeout.
        if (platform::Time::realtimeSinceStartup() - start >= timeoutSec) {
            _result = EResult::Timeout;
            co_return;
        }
        if (log) {
            platform::Log::Info(*log);
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace Orrivane::Util

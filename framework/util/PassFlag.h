#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/routines/Routine.h"

namespace Orrivane::Util {

// A one-shot outcome for a routine that waits on a callback: the callback sets the result, the routine
// awaits a wait that ends as soon as there is one. Only Reset clears it. Waits refer to the flag, which
// must outlive them.
class PassFlag {
public:
    // The outcome.
    enum class EResult : std::int32_t { None = 0, Timeout = 1, Succeed = 2, Failed = 3 };

private:
    // The outcome so far.
    EResult _result = EResult::None;

public:
    // No outcome yet.
    PassFlag() = default;
    PassFlag(const PassFlag&) = delete;
    PassFlag& operator=(const PassFlag&) = delete;

    // The current outcome.
    EResult Result() const { return _result; }
    // True only for Succeed.
    bool IsPassed() const { return _result == EResult::Succeed; }
    // Back to None.
    void Reset() { _result = EResult::None; }
    // Succeed for true, Failed for false, whatever it held before.
    void SetPassed(bool succeedOrFailed) { _result = succeedOrFailed ? EResult::Succeed : EResult::Failed; }
    // Ends at the first step that finds an outcome; writes `log` once for every frame it waits.
    platform::Routine Wait(std::optional<std::string> log);
    // As above, and ends with Timeout once `timeoutSec` seconds of real time have passed without one.
    platform::Routine Wait(float timeoutSec, std::optional<std::string> log);
};

}  // namespace Orrivane::Util

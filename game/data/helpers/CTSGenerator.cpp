/*
 * Hands out cancellation sources by value, so the caller owns what it gets, and cancels one
 * through a pointer without deleting it.
 */
#include "game/data/helpers/CTSGenerator.h"

#include "platform/core/log/Log.h"

platform::CancellationTokenSource CTSGenerator::AssignCTSToken() {
    return {};
}

bool CTSGenerator::RemoveCTSToken(platform::CancellationTokenSource* source) {
    if (source == nullptr) {
        platform::Log::Error(":::: CTS가 정상적으로 해제되지 않았습니다.");
        return false;
    }
    source->Cancel();
    return true;
}

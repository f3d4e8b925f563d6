/*
 * Answers a positive processor count as set, otherwise the hardware's, with 1 when that is unknown
 * (0).
 */
#include "platform/core/loop/SystemInfo.h"

#include <algorithm>
#include <thread>

namespace platform {

int SystemInfo::processorCount() {
    if (processorCount_ > 0) {
        return processorCount_;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace platform

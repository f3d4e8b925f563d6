#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/analytics/AnalyticsEnums.h"

namespace Orrivane::Core::AnalyticsV2 {

// An ads SDK's error as ad reports carry it.
struct ErrorInfo {
    // The SDK that reported it.
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    // The SDK's code.
    std::int32_t ErrorCode = 0;
    // The SDK's text, when it gave one.
    std::optional<std::string> ErrorStr;

    ErrorInfo() = default;
    ErrorInfo(EErrorFromType errorFromType, std::int32_t errorCode, std::optional<std::string> errorStr)
        : ErrorFromType(errorFromType), ErrorCode(errorCode), ErrorStr(std::move(errorStr)) {}
};

}  // namespace Orrivane::Core::AnalyticsV2

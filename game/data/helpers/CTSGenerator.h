#pragma once

#include "platform/core/tasks/CancellationTokenSource.h"

// Makes and ends the cancellation sources of repair processing.
class CTSGenerator {
public:
    // A new source.
    static platform::CancellationTokenSource AssignCTSToken();
    // Cancels the source and answers true; given none, logs an error and answers false.
    static bool RemoveCTSToken(platform::CancellationTokenSource* source);
};

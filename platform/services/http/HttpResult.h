#pragma once

namespace platform {

// How a request ended, so that callers can tell a server's refusal from a network that never answered.
enum class HttpResult {
    InProgress,       // the transfer has not ended yet (frame-polled requests only)
    Success,          // an answer with a status below 400
    ProtocolError,    // an answer with a status of 400 or more; its body is kept
    ConnectionError,  // no answer: refused, unreachable, name not found, TLS failure
    TimedOut,         // the time-out ran out before the answer was complete
    Aborted,          // the caller cancelled the transfer
};

}  // namespace platform

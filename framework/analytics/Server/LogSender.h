#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/analytics/Server/ETableType.h"
#include "framework/analytics/Server/LogEnvelope.h"
#include "framework/analytics/Server/LogStack.h"

namespace Orrivane::Analytics::Server {

// Posts envelopes to the log server from its own thread, in the order they were queued. A table the
// server answers with code 888 is switched off for the run. An exchange that gets no proper answer takes
// the service out of use: new envelopes are refused, stacked records go back to their stack, and the
// failed exchange is tried again after a pause that doubles each time; the first answered retry puts the
// service back in use. The thread starts with the first queued envelope and stops in Stop.
class LogSender {
public:
    // The server code that switches the named table off.
    static constexpr int CODE_TABLE_OFF = 888;

    // Posts to `url`, each exchange given `timeoutSeconds`; unanswered stacked records go back to `stack`.
    LogSender(std::string url, std::string bundleId, double timeoutSeconds, LogStack& stack);
    // Stops the thread.
    ~LogSender();
    LogSender(const LogSender&) = delete;
    LogSender& operator=(const LogSender&) = delete;

    // Whether a table takes records: only the server switches one off.
    bool IsEnabled(ETableType table) const;
    // False from a failed exchange until a retry is answered.
    bool InService() const { return _maintenance; }
    // Queues an envelope unless the service is out of use or its table is off; answers whether it did.
    // The first queued envelope starts the thread.
    bool Queue(LogEnvelope envelope);
    // Ends the exchange under way, gives the stacked records still queued back to their stacks and joins
    // the thread.
    void Stop();

private:
    // The thread's loop: retries what is owed when due, else posts the next queued envelope.
    void SendProc();
    // The next queued envelope, waiting up to `wait` for one.
    std::optional<LogEnvelope> Next(std::chrono::steady_clock::duration wait);
    // Posts an envelope; a failure is logged and owed.
    void Post(LogEnvelope envelope);
    // Reads the server's answer; false, with `why`, when it is not the answer object.
    bool ReadAnswer(const std::string& body, std::string& why);
    // Takes the service out of use and keeps the envelope for a retry.
    void Owe(LogEnvelope envelope);
    // Posts the first owed envelope again; a stacked one leaves with its whole stack.
    void Retry();
    // Hands the stacked records of an envelope that will not be posted back to the stack.
    void GiveBack(const LogEnvelope& envelope);
    // A table named by the server: one of the member names, or its number.
    static std::optional<ETableType> ParseTable(const nlohmann::json& table);

    const std::string url_;
    const std::string bundleId_;
    const double timeoutSeconds_;
    LogStack& stack_;
    std::array<std::atomic<bool>, 4> _apiEnable;
    std::atomic<bool> _maintenance = true;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<LogEnvelope> _logPool;
    std::thread _sendThread;
    // The sender thread's own: envelopes to try again, and when.
    std::deque<LogEnvelope> owed_;
    std::chrono::steady_clock::duration backOff_;
    std::chrono::steady_clock::time_point nextRetry_;
};

}  // namespace Orrivane::Analytics::Server

/*
 * Moves envelopes from callers to an HTTP service through one worker thread. Queue fills _logPool
 * under mutex_; SendProc draws from it through Next and hands the envelope to Post, which passes
 * failures to Owe for a later Retry. Despite its name, _maintenance is true while the service is
 * in use. Once the thread runs, owed_, backOff_ and nextRetry_ are touched by it alone. The stack
 * is never called with mutex_ held, because a push enters Queue with the stack's lock already
 * taken.
 */
#include "framework/analytics/Server/LogSender.h"

#include <algorithm>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/services/http/HttpClient.h"

namespace Orrivane::Analytics::Server {

using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kErrorPrefix = "[Orrivane.Analytics.Server.Logger] ERROR : ";
// How long the thread waits for an envelope before it looks again.
constexpr auto kIdleWait = std::chrono::milliseconds(1000);
// The first pause before a failed exchange is tried again, and the longest.
constexpr auto kFirstBackOff = std::chrono::seconds(1);
constexpr auto kLongestBackOff = std::chrono::seconds(300);

}  // namespace

LogSender::LogSender(std::string url, std::string bundleId, double timeoutSeconds, LogStack& stack)
    : url_(std::move(url)),
      bundleId_(std::move(bundleId)),
      timeoutSeconds_(timeoutSeconds),
      stack_(stack),
      backOff_(kFirstBackOff) {
    // The enum's value is the index, so the array's size of four has to grow with ETableType.
    for (std::size_t table = 0; table < _apiEnable.size(); ++table) {
        // Performance records are not wanted until the server says otherwise, which it never does.
        _apiEnable[table] = static_cast<ETableType>(table) != ETableType::_pf;
    }
}

LogSender::~LogSender() {
    Stop();
}

bool LogSender::IsEnabled(ETableType table) const {
    return _apiEnable[static_cast<std::size_t>(table)];
}

bool LogSender::Queue(LogEnvelope envelope) {
    if (!_maintenance || !IsEnabled(envelope.table) || stop_) {
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        _logPool.push_back(std::move(envelope));
        // Tested under the lock so that two callers queueing at once cannot both start a thread.
        if (!_sendThread.joinable()) {
            _sendThread = std::thread([this] { SendProc(); });
        }
    }
    wake_.notify_one();
    return true;
}

void LogSender::Stop() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that a worker between testing its wait condition and going to
        // sleep cannot miss the wake-up.
        stop_ = true;
    }
    wake_.notify_all();
    if (_sendThread.joinable()) {
        _sendThread.join();
    }
    for (const LogEnvelope& envelope : _logPool) {
        GiveBack(envelope);
    }
    _logPool.clear();
}

void LogSender::SendProc() {
    while (!stop_) {
        // Owed envelopes go first, at once when the service is back in use, otherwise when the
        // pause has run out. Until then Next still hands out envelopes queued before the failure,
        // and an answer to one of these also restores the service.
        if (!owed_.empty() && (_maintenance || Clock::now() >= nextRetry_)) {
            Retry();
            continue;
        }
        const auto wait = owed_.empty() ? Clock::duration(kIdleWait) : nextRetry_ - Clock::now();
        if (std::optional<LogEnvelope> envelope = Next(wait)) {
            Post(std::move(*envelope));
        }
    }
}

std::optional<LogEnvelope> LogSender::Next(Clock::duration wait) {
    std::unique_lock lock(mutex_);
    // The pause may have run out already, which would make the wait negative, so it is held at
    // zero.
    wake_.wait_for(lock, std::max(wait, Clock::duration::zero()),
                   [this] { return stop_ || !_logPool.empty(); });
    if (stop_ || _logPool.empty()) {
        return std::nullopt;
    }
    LogEnvelope envelope = std::move(_logPool.front());
    _logPool.pop_front();
    return envelope;
}

void LogSender::Post(LogEnvelope envelope) {
    platform::HttpRequest request = platform::HttpRequest::PostJson(url_, envelope.Text(bundleId_));
    request.timeoutSeconds = timeoutSeconds_;
    const platform::HttpResponse response = platform::HttpClient::Send(request, &stop_);
    // An aborted exchange is not counted against the service: it is neither logged nor owed.
    if (response.result == platform::HttpResult::Aborted) {
        GiveBack(envelope);
        return;
    }
    std::string why = response.error;
    if (response.ok() && ReadAnswer(response.body, why)) {
        _maintenance = true;
        backOff_ = kFirstBackOff;
        return;
    }
    platform::Log::Error(kErrorPrefix + why);
    Owe(std::move(envelope));
}

bool LogSender::ReadAnswer(const std::string& body, std::string& why) {
    // With exceptions off, malformed text gives a discarded value, which is_object turns down like
    // any other non-object.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) {
        why = "the answer is not the log server's answer object";
        return false;
    }
    const auto code = answer.find("code");
    if (code != answer.end() && code->is_number_integer() && code->get<int>() == CODE_TABLE_OFF) {
        const auto table = answer.find("table");
        if (const std::optional<ETableType> off = table != answer.end() ? ParseTable(*table) : std::nullopt) {
            _apiEnable[static_cast<std::size_t>(*off)] = false;
        }
    }
    // Any JSON object counts as an answer, so records sent to a table that is off are not sent
    // again.
    return true;
}

void LogSender::Owe(LogEnvelope envelope) {
    _maintenance = false;
    nextRetry_ = Clock::now() + backOff_;
    // Pauses run 1, 2, 4 and so on to 256 s, then stay at 300 s, since 512 is cut to the limit; an
    // answered post sets them back to 1 s.
    backOff_ = std::min<Clock::duration>(backOff_ * 2, kLongestBackOff);
    GiveBack(envelope);
    const bool stackOwed = std::any_of(owed_.begin(), owed_.end(), [&](const LogEnvelope& owed) {
        return owed.stacked && owed.table == envelope.table;
    });
    if (envelope.stacked && stackOwed) {
        return;
    }
    // A stacked envelope is owed only as an empty marker, one per table: its records are already
    // back in the stack and Retry takes the whole stack, so keeping them here too would send them
    // twice.
    if (envelope.stacked) {
        envelope.records.clear();
    }
    owed_.push_back(std::move(envelope));
}

void LogSender::Retry() {
    LogEnvelope envelope = std::move(owed_.front());
    owed_.pop_front();
    if (envelope.stacked) {
        envelope.records = stack_.Take(envelope.table);
        if (envelope.records.empty()) {
            // Nothing of the stack is left to prove the service with.
            _maintenance = true;
            return;
        }
    }
    Post(std::move(envelope));
}

void LogSender::GiveBack(const LogEnvelope& envelope) {
    if (envelope.stacked && !envelope.records.empty()) {
        stack_.Restore(envelope.table, envelope.records);
    }
}

std::optional<ETableType> LogSender::ParseTable(const nlohmann::json& table) {
    if (!table.is_string()) {
        return std::nullopt;
    }
    const std::string text = table.get<std::string>();
    if (const std::optional<ETableType> named = platform::Enum<ETableType>::Parse(text)) {
        return named;
    }
    // Positions match the enum's values: the text "2" gives _ga.
    static constexpr const char* kNumbers[] = {"0", "1", "2", "3"};
    for (std::size_t number = 0; number < std::size(kNumbers); ++number) {
        if (text == kNumbers[number]) {
            return static_cast<ETableType>(number);
        }
    }
    return std::nullopt;
}

}  // namespace Orrivane::Analytics::Server

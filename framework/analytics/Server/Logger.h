#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/Server/ETableType.h"
#include "framework/analytics/Server/LogSender.h"
#include "framework/analytics/Server/LogStack.h"
#include "framework/analytics/Server/Model/IaaData.h"
#include "framework/analytics/Server/Model/IapData.h"
#include "framework/analytics/Server/Model/PfData.h"

namespace Orrivane::Analytics::Server {

// The client of the publisher's log server: records become compact JSON, ad revenue waits in its stack
// until ten leave together, the rest leave at once; a sender thread posts them. Set up on first use from
// the "endpoints/serverLog" service setting, and let go, its thread joined, when the engine shuts down.
// Nothing reaches the caller: failures are logged.
class Logger {
public:
    // Stacks an ad-revenue record.
    static void Log(const Model::IaaData& data);
    // Sends a purchase record at once.
    static void Log(const Model::IapData& data);
    // Sends a performance record at once (its table is off from the start).
    static void Log(const Model::PfData& data);
    // Sends a custom-event object at once, or stacks it. Null members are left out.
    static void LogBigQuery(const nlohmann::ordered_json& data, bool immediately);
    // The application id the envelopes carry.
    static std::string BundleID();
    // Whether new records are taken: false from a failed exchange until a retry is answered.
    static bool InService();

private:
    // What lives from the first record to the engine's end.
    struct State {
        LogStack stack;
        LogSender sender;
        State(std::string url, std::string bundleId, double timeoutSeconds);
    };

    // Queues one envelope of the table.
    static void Log(ETableType table, std::string json);
    // Adds a record to the table's stack.
    static void StackedLog(ETableType table, const std::string& json);
    // The object as one compact JSON text without its null members.
    static std::string DictionaryToJson(const nlohmann::ordered_json& data);
    // The state, set up on first use.
    static State& Current();
    // Stops the sender and lets the state go.
    static void Release();

    static inline std::mutex mutex_;
    static inline std::unique_ptr<State> state_;
};

}  // namespace Orrivane::Analytics::Server

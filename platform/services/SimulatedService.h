#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceSettings.h"

namespace platform {

// What every simulated SDK shares: its settings section in services.json, its journal lines, answers
// delivered on the main thread on a later frame, and a seeded random source so that a run with the same
// settings is the same run. The services' callbacks capture the service, so a destroyed service drops
// the answers still on their way.
class SimulatedService {
    std::string name_;
    std::mt19937 random_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);

public:
    // A service journalled as `name`, whose settings are the section of that name.
    explicit SimulatedService(std::string name);
    virtual ~SimulatedService() = default;
    SimulatedService(const SimulatedService&) = delete;
    SimulatedService& operator=(const SimulatedService&) = delete;

protected:
    // The setting at `path` inside this service's section, or `fallback`.
    template <typename T>
    T Setting(std::string_view path, T fallback) const {
        return ServiceSettings::Get<T>(name_ + "/" + std::string(path), std::move(fallback));
    }
    // Journals one call made to this service.
    void Record(std::string_view call, nlohmann::json details = {}) const;
    // After `seconds` of unscaled time, and never before the next frame, journals `callback` and runs
    // `answer` on the main thread.
    void Later(double seconds, std::string callback, nlohmann::json details, std::function<void()> answer);
    // The delay setting at `path` (seconds), 0 when unset.
    double Delay(std::string_view path) const { return Setting<double>(path, 0.0); }
    // True with probability `rate`; rates of 0 and 1 answer without drawing.
    bool Chance(double rate);

private:
    // Posts `run` to the main thread, again each frame until unscaled time reaches `due`.
    static void RunAt(double due, std::weak_ptr<const bool> alive, std::function<void()> run);
};

}  // namespace platform

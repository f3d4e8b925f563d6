/*
 * Turns delays into closures that post themselves to the main thread again until their due time,
 * and draws chances from a generator held by each service.
 */
#include "platform/services/SimulatedService.h"

#include <utility>

#include "platform/core/loop/MainThread.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Journal.h"

namespace platform {

// Each service seeds its own generator from the one shared setting, so draws in one service do not
// shift the sequence of another.
SimulatedService::SimulatedService(std::string name)
    : name_(std::move(name)), random_(ServiceSettings::Get<unsigned>("seed", 1u)) {}

void SimulatedService::Record(std::string_view call, nlohmann::json details) const {
    Journal::Record(name_, call, std::move(details));
}

void SimulatedService::Later(double seconds, std::string callback, nlohmann::json details,
                             std::function<void()> answer) {
    RunAt(Time::unscaledTime() + seconds, alive_,
          [this, callback = std::move(callback), details = std::move(details), answer = std::move(answer)] {
              Record(callback, details);
              answer();
          });
}

bool SimulatedService::Chance(double rate) {
    if (rate <= 0.0 || rate >= 1.0) {
        return rate >= 1.0;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rate;
}

void SimulatedService::RunAt(double due, std::weak_ptr<const bool> alive, std::function<void()> run) {
    MainThread::Post([due, alive = std::move(alive), run = std::move(run)]() mutable {
        // Checked before anything else, because `run` may hold a raw pointer to the destroyed
        // service.
        if (alive.expired()) {
            return;
        }
        // With `due` at 10.5, a frame at 10.4 posts the closure again and one at 10.6 runs it.
        if (Time::unscaledTime() < due) {
            RunAt(due, std::move(alive), std::move(run));
            return;
        }
        run();
    });
}

}  // namespace platform

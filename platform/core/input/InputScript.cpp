/*
 * Turns a script text into a list of checked steps and replays them into Input as their frame or
 * time comes. Parse has Read check one line at a time, so bad data surfaces at load and not during
 * the run. Engine::Tick then calls Apply once per frame, before Input::BeginFrame, and Apply moves
 * a cursor through the steps in file order and feeds those that are due.
 */
#include "platform/core/input/InputScript.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/core/input/Input.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"

namespace platform {

namespace {

// A member that must be a whole number in int's range; `fallback` when it is missing.
int Whole(const nlohmann::json& event, const char* name, int fallback) {
    const auto found = event.find(name);
    if (found == event.end()) {
        return fallback;
    }
    // An unsigned value above int64's range wraps in the signed read: 18446744073709551615 becomes
    // -1 and passes in_range, so the unsigned test has to reject it. 1.0 is refused too, as it is
    // stored as a float.
    if (!found->is_number_integer() || !std::in_range<int>(found->get<std::int64_t>()) ||
        (found->is_number_unsigned() &&
         found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number in range");
    }
    return found->get<int>();
}

// A member that must be a number within +-`limit`; `fallback` when it is missing.
double Real(const nlohmann::json& event, const char* name, double fallback, double limit) {
    const auto found = event.find(name);
    if (found == event.end()) {
        return fallback;
    }
    // The negated <= also refuses NaN, which a plain > would let through.
    if (!found->is_number() || !(std::fabs(found->get<double>()) <= limit)) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a number in range");
    }
    return found->get<double>();
}

// A member that must be a text; empty when it is missing.
std::string Text(const nlohmann::json& event, const char* name) {
    const auto found = event.find(name);
    if (found == event.end()) {
        return {};
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a text");
    }
    return found->get<std::string>();
}

}  // namespace

std::unique_ptr<InputScript> InputScript::Parse(const std::string& text, const std::string& source) {
    auto script = std::make_unique<InputScript>();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Blank lines are skipped but still counted, so logged numbers match the file; "\r" covers
        // CRLF line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            script->events_.push_back(Read(nlohmann::json::parse(line)));
        } catch (const std::exception& error) {
            Log::Error(source + ":" + std::to_string(number) + ": input line skipped (" + error.what() + ")");
        }
    }
    return script;
}

// Null means the file could not be read; a file whose lines are all damaged still gives a script,
// with no events.
std::unique_ptr<InputScript> InputScript::Load(const std::string& path) {
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("Input script " + path + " could not be read");
        return nullptr;
    }
    return Parse(*text, path);
}

void InputScript::Apply() {
    // The first step not yet due holds back those after it: with frame 30 written before frame 10,
    // both are fed at frame 30.
    while (next_ < events_.size()) {
        const Step& step = events_[next_];
        // The frame decides when a step has both a frame and a time.
        const bool due = step.frame >= 0 ? step.frame <= Time::frameCount() : step.time <= Time::time();
        if (!due) {
            return;
        }
        Feed(step);
        ++next_;
    }
}

InputScript::Step InputScript::Read(const nlohmann::json& event) {
    if (!event.is_object()) {
        throw std::invalid_argument("not a JSON object");
    }
    Step step;
    step.frame = Whole(event, "frame", -1);
    step.time = Real(event, "time", -1.0, std::numeric_limits<double>::max());
    if (step.frame < 0 && step.time < 0.0) {
        throw std::invalid_argument("needs \"frame\" or \"time\"");
    }
    // Keeps the casts below in range, as converting a double too large for float is undefined.
    constexpr double floatMax = std::numeric_limits<float>::max();
    step.point = Vector2(static_cast<float>(Real(event, "x", 0.0, floatMax)),
                         static_cast<float>(Real(event, "y", 0.0, floatMax)));
    step.pointer = Text(event, "pointer");
    if (event.contains("axis")) {
        step.axis.emplace(Text(event, "axis"), static_cast<float>(Real(event, "value", 0.0, floatMax)));
    }
    if (event.contains("key")) {
        // A "held" that is not a boolean throws here, and Parse skips the line.
        step.key.emplace(Text(event, "key"), event.value("held", true));
    }
    return step;
}

void InputScript::Feed(const Step& step) {
    if (step.pointer == "down") {
        Input::PointerDown(step.point);
    } else if (step.pointer == "move") {
        Input::PointerMove(step.point);
    } else if (step.pointer == "up") {
        Input::PointerUp(step.point);
    }
    if (step.axis) {
        Input::SetAxis(step.axis->first, step.axis->second);
    }
    if (step.key) {
        Input::SetKey(step.key->first, step.key->second);
    }
}

}  // namespace platform

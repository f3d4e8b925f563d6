#include "platform/core/input/InputScript.h"

#include <sstream>

#include "platform/core/input/Input.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"

namespace platform {

std::unique_ptr<InputScript> InputScript::Parse(const std::string& text, const std::string& source) {
    auto script = std::make_unique<InputScript>();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            nlohmann::json event = nlohmann::json::parse(line);
            Step step;
            step.frame = event.value("frame", -1);
            step.time = event.value("time", -1.0);
            if (step.frame < 0 && step.time < 0.0) {
                throw std::invalid_argument("needs \"frame\" or \"time\"");
            }
            step.event = std::move(event);
            script->events_.push_back(std::move(step));
        } catch (const std::exception& error) {
            Log::Error(source + ":" + std::to_string(number) + ": input line skipped (" + error.what() + ")");
        }
    }
    return script;
}

std::unique_ptr<InputScript> InputScript::Load(const std::string& path) {
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("Input script " + path + " could not be read");
        return nullptr;
    }
    return Parse(*text, path);
}

void InputScript::Apply() {
    while (next_ < events_.size()) {
        const Step& step = events_[next_];
        const bool due = step.frame >= 0 ? step.frame <= Time::frameCount() : step.time <= Time::time();
        if (!due) {
            return;
        }
        Feed(step.event);
        ++next_;
    }
}

void InputScript::Feed(const nlohmann::json& event) {
    const Vector2 point(event.value("x", 0.0f), event.value("y", 0.0f));
    const std::string pointer = event.value("pointer", std::string());
    if (pointer == "down") {
        Input::PointerDown(point);
    } else if (pointer == "move") {
        Input::PointerMove(point);
    } else if (pointer == "up") {
        Input::PointerUp(point);
    }
    if (event.contains("axis")) {
        Input::SetAxis(event.value("axis", std::string()), event.value("value", 0.0f));
    }
    if (event.contains("key")) {
        Input::SetKey(event.value("key", std::string()), event.value("held", true));
    }
}

}  // namespace platform

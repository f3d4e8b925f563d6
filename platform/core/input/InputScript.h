#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Vector2.h"

namespace platform {

// Scripted input: one JSON object per line, due at a frame or a game time, fed to Input in order.
//   {"frame": 30, "pointer": "down", "x": 540, "y": 400}
//   {"time": 1.5, "pointer": "move", "x": 540, "y": 700}
//   {"time": 2.0, "axis": "Vertical", "value": 1}
//   {"frame": 90, "key": "Escape", "held": true}
class InputScript {
public:
    // Parses a script; a damaged line (not JSON, no due frame or time, a member of the wrong type or out of
    // range) is logged with its file and number and skipped.
    static std::unique_ptr<InputScript> Parse(const std::string& text, const std::string& source);
    static std::unique_ptr<InputScript> Load(const std::string& path);

    // Feeds every event that is due by the current frame and game time.
    void Apply();
    // Events not yet fed.
    std::size_t remaining() const { return events_.size() - next_; }

private:
    // One line's event, read and checked when the script is parsed.
    struct Step {
        int frame = -1;
        double time = -1.0;
        // "down", "move", "up" or empty for no pointer event.
        std::string pointer;
        Vector2 point;
        std::optional<std::pair<std::string, float>> axis;
        std::optional<std::pair<std::string, bool>> key;
    };
    // The step of one line; throws std::exception naming what is wrong.
    static Step Read(const nlohmann::json& event);
    static void Feed(const Step& step);

    std::vector<Step> events_;
    std::size_t next_ = 0;
};

}  // namespace platform

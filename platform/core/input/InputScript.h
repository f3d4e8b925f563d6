#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Scripted input: one JSON object per line, due at a frame or a game time, fed to Input in order.
//   {"frame": 30, "pointer": "down", "x": 540, "y": 400}
//   {"time": 1.5, "pointer": "move", "x": 540, "y": 700}
//   {"time": 2.0, "axis": "Vertical", "value": 1}
//   {"frame": 90, "key": "Escape", "held": true}
class InputScript {
    struct Step {
        int frame = -1;
        double time = -1.0;
        nlohmann::json event;
    };

    std::vector<Step> events_;
    std::size_t next_ = 0;

public:
    // Parses a script; a damaged line is logged with its number and skipped.
    static std::unique_ptr<InputScript> Parse(const std::string& text, const std::string& source);
    static std::unique_ptr<InputScript> Load(const std::string& path);

    // Feeds every event that is due by the current frame and game time.
    void Apply();
    // Events not yet fed.
    std::size_t remaining() const { return events_.size() - next_; }

private:
    static void Feed(const nlohmann::json& event);
};

}  // namespace platform

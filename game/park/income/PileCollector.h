#pragma once

// The standing time of the avatar on a pile: the pile is collected whole each time 0.2 s of standing have
// added up; stepping off keeps what was counted.
class PileCollector {
public:
    // Standing needed for one collection.
    static constexpr float kCollectSeconds = 0.2f;

    // Seconds counted towards the next collection.
    float _timer = 0.0f;

    // Counts one physics step on a pile that holds something; true when the pile is collected now.
    bool Step(float deltaTime) {
        _timer += deltaTime;
        if (_timer < kCollectSeconds) {
            return false;
        }
        _timer = 0.0f;
        return true;
    }
};

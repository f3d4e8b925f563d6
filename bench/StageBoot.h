#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/characters/avatar/Player.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/saves/LocalDatabase.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/text/Base64.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Writes the save record `key` as the game writes it, from its JSON.
inline void PlantRecord(const std::string& key, const std::string& json) {
    platform::Files::WriteAllText(LocalDatabase::PathReturn(LocalDatabase::FileName(key)),
                                  platform::Base64::EncodeUtf8(json));
}

// Boots the game through "Loader" until `scene` is active and the avatar free to move; false when 30 s of
// frames were not enough.
inline bool BootInto(platform::Engine& engine, const std::string& scene) {
    using TALMERIX::Component::Players::Player;
    constexpr int kBootFrames = 60 * 30;
    engine.scenes().LoadNow("Loader");
    return engine.RunUntil(kBootFrames, [&scene] {
        return platform::SceneManager::GetActiveScene().name() == scene && SceneChanger::IsReadyMove &&
               !Player::isProcessing;
    });
}

inline double Ms(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace bench

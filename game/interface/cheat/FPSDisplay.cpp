/*
 * Averages the unscaled frame time and shows it with the current, lowest and highest rates as one
 * line of text. Awake settles whether the display runs, Update then feeds the average and the two
 * extremes, and OnGUI draws what Text formats from them. Update and OnGUI both leave at once while
 * isActive is false, so the figures stand still as long as the label is hidden.
 */
#include "game/interface/cheat/FPSDisplay.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/interface/cheat/DevelopmentOnly.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/ui/gui/GUI.h"

namespace TALMERIX::Cheats {

namespace {

// How far the smoothed frame time moves toward each new frame's.
constexpr float kSmoothing = 0.1f;

// The size test must come first, since size() - 2 would wrap round for a shorter string. "1.2.0"
// matches, "1.2.10" does not.
bool EndsWithZero(const std::string& version) {
    return version.size() >= 2 && version.compare(version.size() - 2, 2, ".0") == 0;
}

}  // namespace

void FPSDisplay::Awake() {
    // This can only switch the display off; otherwise the stored isActive stands.
    if (DevelopmentOnly::Keep(*this) && EndsWithZero(platform::Application::version())) {
        isActive = false;
    }
}

void FPSDisplay::Update() {
    if (!isActive) {
        return;
    }
    // Moves a tenth of the gap per frame: an average of 0.020 s followed by a 0.030 s frame
    // becomes 0.021 s.
    deltaTime += (platform::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
    // A zero average would give an infinite rate, which max would then keep for good.
    if (deltaTime <= 0.0f) {
        return;
    }
    const float rate = 1.0f / deltaTime;
    max = std::max(max, rate);
    min = std::min(min, rate);
}

std::string FPSDisplay::Text() const {
    // Before a frame has been measured the rate reads 0 instead of dividing by zero.
    const float rate = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), "%.1f ms (%.0f fps) - Min: %.0f fps, Max: %.0f fps",
                  static_cast<double>(deltaTime * 1000.0f), static_cast<double>(rate),
                  static_cast<double>(min), static_cast<double>(max));
    return text.data();
}

void FPSDisplay::OnGUI() {
    if (!isActive) {
        return;
    }
    // Two percent of the screen height in whole pixels: 1080 gives 21.
    const int height = platform::Screen::height() * 2 / 100;
    platform::GUIStyle style = platform::GUI::skin().label;
    style.fontSize = height;
    style.normal.textColor = color;
    platform::GUI::Label(
        platform::Rect(0.0f, 0.0f, static_cast<float>(platform::Screen::width()), static_cast<float>(height)),
        Text(), style);
}

void FPSDisplay::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("isActive", isActive);
    visitor.Field("color", color);
}

}  // namespace TALMERIX::Cheats

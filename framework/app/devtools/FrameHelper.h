#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "framework/app/devtools/ScreenLogPrinter.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// A development frame meter: frames per second with minimum, maximum and an optional moving average,
// written into the on-screen line "FPS"; listeners hear when the average moves by a whole frame per second.
class FrameHelper {
public:
    // Measures every frame.
    class _Comp : public platform::Behaviour {
    public:
        // Sets the averaging up from the settings of the last Init.
        void Start() override;
        void Update() override;

    private:
        // Adds one frame's rate to the ring and says when the average moved.
        void Average();
        // The "FPS" line.
        void Print() const;

        float _lastRealtime = 0.0f;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        std::size_t _avgIndex = 0;
        float _sumFps = 0.0f;
    };

    static inline bool Visible = true;
    static inline float FPS = 0.0f;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0.0f;
    static inline float OldAvgFPS = 0.0f;
    static inline float AvgFPS = 0.0f;
    static inline bool ValidAvgFPS = false;

    // Keeps the averaging settings and, on the first call, makes the meter's object, kept across scene
    // loads.
    static void Init(bool useAvg, std::int32_t avgCount);
    // Zero rate and maximum, minimum 300.
    static void Clear();
    static int AddOnChangeFrameListener(std::function<void(float)> listener);
    static void RemoveOnChangeFrameListener(int id);
    static void RemoveallOnChangeFrameListeners();

private:
    static inline platform::Ref<_Comp> _comp;
    static inline bool _useAvg = false;
    static inline std::int32_t _avgCount = 0;
    static inline platform::Event<float> _onChangeFrameAction;
    static inline ScreenLogPrinter::IPrinterHandler* _printer = nullptr;
};

}  // namespace Orrivane::Util

/*
 * Turns the time between two updates into a frame rate and keeps the figures in static fields that
 * callers may read. Init stores the averaging settings, fetches the "FPS" line and creates the
 * component; Start then sizes the ring from those settings, and each Update measures, averages if
 * asked and prints. Listeners are called from inside Update, once the first averaging window has
 * filled.
 */
#include "framework/app/devtools/FrameHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Util {

namespace {

// One decimal, ties to even.
std::string OneDecimal(float value) {
    return platform::Number::ToString(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace

void FrameHelper::Init(bool useAvg, std::int32_t avgCount) {
    _useAvg = useAvg;
    _avgCount = avgCount;
    // A later Init replaces the settings but does not rebuild the ring, which keeps the size Start
    // gave it.
    if (_comp) {
        return;
    }
    _printer = &ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    platform::GameObject* object = platform::GameObject::Create("[FrameHelper]");
    if (object == nullptr) {
        platform::Log::Error("[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
        return;
    }
    platform::Object::DontDestroyOnLoad(object);
    _comp = object->AddComponent<_Comp>();
    if (!_comp) {
        platform::Log::Error("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
    }
}

void FrameHelper::Clear() {
    FPS = 0.0f;
    MaxFPS = 0.0f;
    MinFPS = 300.0f;
}

int FrameHelper::AddOnChangeFrameListener(std::function<void(float)> listener) {
    return _onChangeFrameAction.AddListener(std::move(listener));
}

void FrameHelper::RemoveOnChangeFrameListener(int id) {
    _onChangeFrameAction.RemoveListener(id);
}

void FrameHelper::RemoveallOnChangeFrameListeners() {
    _onChangeFrameAction.RemoveAllListeners();
}

void FrameHelper::_Comp::Start() {
    // A count of zero or less turns averaging off, so Average never indexes an empty ring or
    // divides by zero.
    _useAvg = FrameHelper::_useAvg && FrameHelper::_avgCount > 0;
    if (_useAvg) {
        _avgFpsList.assign(static_cast<std::size_t>(FrameHelper::_avgCount), 0.0f);
        _avgIndex = 0;
        _sumFps = 0.0f;
    }
}

void FrameHelper::_Comp::Update() {
    const float now = platform::Time::realtimeSinceStartup();
    // The stored time moves on even when the frame is skipped below. It starts at 0, so the first
    // frame measures the whole time since startup: 5 seconds give a rate of 0.2.
    const float duration = now - std::exchange(_lastRealtime, now);
    // A frame of no length has no rate; it would only put an infinity into the figures.
    if (duration <= 0.0f) {
        return;
    }
    FPS = 1.0f / duration;
    MaxFPS = std::max(MaxFPS, FPS);
    MinFPS = std::min(MinFPS, FPS);
    if (_useAvg && FrameHelper::_useAvg && FrameHelper::_avgCount > 0) {
        Average();
    }
    Print();
}

void FrameHelper::_Comp::Average() {
    // The running sum swaps the oldest rate for the new one, so the cost does not grow with the
    // window. Empty slots count as 0: with 4 slots at a steady 60, the average climbs 15, 30, 45,
    // 60, which is why it is not reported before the ring is full.
    _sumFps += FPS - _avgFpsList[_avgIndex];
    _avgFpsList[_avgIndex] = FPS;
    AvgFPS = _sumFps / static_cast<float>(_avgFpsList.size());
    if (++_avgIndex == _avgFpsList.size()) {
        _avgIndex = 0;
        // Minimum and maximum restart once the first full window is in.
        if (!ValidAvgFPS) {
            Clear();
            ValidAvgFPS = true;
            OldAvgFPS = AvgFPS;
        }
    }
    // The comparison is with the last reported average, not the last frame's, so slow drift adds
    // up: from 60, 59.6 stays silent and 59.0 is reported.
    if (ValidAvgFPS && std::fabs(OldAvgFPS - AvgFPS) >= 1.0f) {
        OldAvgFPS = AvgFPS;
        _onChangeFrameAction.Invoke(AvgFPS);
    }
}

void FrameHelper::_Comp::Print() const {
    if (_printer == nullptr) {
        return;
    }
    if (!Visible) {
        _printer->set_Log("");
        return;
    }
    _printer->set_Log("MIN: " + OneDecimal(MinFPS) + ",  MAX: " + OneDecimal(MaxFPS) +
                      (_useAvg ? ",  AVG: " + OneDecimal(AvgFPS) : ",  FPS: " + OneDecimal(FPS)));
}

}  // namespace Orrivane::Util

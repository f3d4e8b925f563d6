/*
 * Keeps a list of keyed text lines and draws them with immediate-mode GUI labels. Callers get a
 * line from GetPrinterHandler and overwrite its text whenever they like; the drawing component
 * reads the current texts from the shared instance on each pass, so nothing has to be notified.
 * Lines and drawing object are independent: removing the object stops the drawing but keeps the
 * lines and the handlers that callers hold.
 */
#include "framework/app/devtools/ScreenLogPrinter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/app/BuildSetting.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/text/StringHash.h"
#include "platform/ui/gui/GUI.h"

namespace Orrivane::Util {

namespace {

constexpr float kMargin = 15.0f;
constexpr int kFontSize = 25;

bool NearlyEqual(float a, float b) {
    // The tolerance grows with the values, about 0.0024 for a height of 2400; the second term
    // keeps it above zero when both are 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    if (!_inst) {
        _inst = std::make_unique<ScreenLogPrinter>();
        _inst->Init();
    }
    return *_inst;
}

ScreenLogPrinter::IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(const std::string& key) {
    const std::int32_t hash = platform::StringHash::Of(key);
    const auto found = _handlerSet.find(hash);
    if (found != _handlerSet.end()) {
        return *found->second;
    }
    // The vector may move its pointers as it grows, but each line stays at its own heap address,
    // so the map entries and the references given out remain valid.
    _handlers.push_back(std::make_unique<PrinterHandler>(key));
    _handlerSet.emplace(hash, _handlers.back().get());
    return *_handlers.back();
}

void ScreenLogPrinter::set_UseDebugLogScreen(bool value) {
    if (value != _useDebugLogScreen) {
        // The flag changes first because CreatePrinter does nothing while it is false. The build
        // type is checked in Init, not on this path.
        _useDebugLogScreen = value;
        if (value) {
            CreatePrinter();
        } else {
            DestroyPrinter();
        }
    }
}

void ScreenLogPrinter::Init() {
    if (BuildTools::BuildSetting::IS_DEV()) {
        CreatePrinter();
    }
}

void ScreenLogPrinter::CreatePrinter() {
    if (_printer || !_useDebugLogScreen) {
        return;
    }
    platform::GameObject* object = platform::GameObject::Create("DISDebugScreenPrinter");
    platform::Object::DontDestroyOnLoad(object);
    _printer = object->AddComponent<_Printer>();
}

void ScreenLogPrinter::DestroyPrinter() {
    if (_printer) {
        platform::Object::Destroy(&_printer->gameObject());
    }
    // Clearing the reference lets a later CreatePrinter make a new object.
    _printer = nullptr;
}

void ScreenLogPrinter::_Printer::OnGUI() {
    if (!_inst || !_inst->_useDebugLogScreen || _inst->_handlers.empty()) {
        return;
    }
    const auto width = static_cast<float>(platform::Screen::width());
    const auto height = static_cast<float>(platform::Screen::height());
    const float top = TopMargin();
    platform::GUIStyle style;
    style.fontSize = kFontSize;
    style.alignment = platform::TextAnchor::UpperLeft;
    for (std::size_t i = 0; i < _inst->_handlers.size(); ++i) {
        const PrinterHandler& line = *_inst->_handlers[i];
        const std::string text = "[" + line.Key() + "] " + line.Log();
        // Positions scale with the screen height: at 2000 pixels, lines are 50 apart and 40 high,
        // so with a top of 15 the third starts at 115.
        const platform::Rect rect(kMargin, top + height * 0.025f * static_cast<float>(i), width * 0.1f,
                                  height * 0.02f);
        style.normal.textColor = platform::Color(0.0f, 0.0f, 0.0f, 1.0f);
        // The four black copies go first, each shifted 2 pixels diagonally, so that the coloured
        // text lands on top of them.
        for (const platform::Vector2& offset : _shadowOffsets) {
            platform::GUI::Label(
                platform::Rect(rect.x + offset.x, rect.y + offset.y, rect.width, rect.height), text, style);
        }
        // Colours repeat after the sixth line.
        style.normal.textColor = _colors[i % _colors.size()];
        platform::GUI::Label(rect, text, style);
    }
}

float ScreenLogPrinter::_Printer::TopMargin() {
    const auto height = static_cast<float>(platform::Screen::height());
    const platform::Rect safe = platform::Screen::safeArea();
    if (NearlyEqual(height, safe.height)) {
        return kMargin;
    }
    // The safe area's y counts from the bottom of the screen, while GUI positions count from the
    // top. With height 2400, y 60 and safe height 2240, the gap at the top is 100 and the result
    // 115.
    return height - safe.y - safe.height + kMargin;
}

}  // namespace Orrivane::Util

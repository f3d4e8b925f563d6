#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"

namespace Orrivane::Util {

// Keyed one-line status texts drawn over the game's top-left corner in development builds, each line in
// its own colour with a dark outline. Lines live for the process; a caller keeps its handler and writes
// its text.
class ScreenLogPrinter {
public:
    // One line, as a caller holds it.
    class IPrinterHandler {
    public:
        virtual ~IPrinterHandler() = default;
        virtual const std::string& Key() const = 0;
        virtual const std::string& Log() const = 0;
        virtual void set_Log(std::string log) = 0;
    };
    // The line behind a handler.
    class PrinterHandler : public IPrinterHandler {
    public:
        explicit PrinterHandler(std::string key) : key_(std::move(key)) {}
        const std::string& Key() const override { return key_; }
        const std::string& Log() const override { return log_; }
        void set_Log(std::string log) override { log_ = std::move(log); }

    private:
        std::string key_;
        std::string log_;
    };
    // Draws the lines on every immediate-mode GUI pass.
    class _Printer : public platform::Behaviour {
    public:
        static constexpr std::array<platform::Vector2, 4> _shadowOffsets = {
            platform::Vector2(-2, -2), platform::Vector2(-2, 2), platform::Vector2(2, -2),
            platform::Vector2(2, 2)};
        static constexpr std::array<platform::Color, 6> _colors = {
            platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f),
            platform::Color(0.0f, 1.0f, 1.0f, 1.0f),
            platform::Color(0.0f, 1.0f, 0.0f, 1.0f),
            platform::Color(1.0f, 0.0f, 1.0f, 1.0f),
            platform::Color(1.0f, 1.0f, 1.0f, 1.0f),
            platform::Color(0.0f, 0.0f, 1.0f, 1.0f)};

        void OnGUI() override;

    private:
        // The gap above the first line: 15, below the safe area's top edge on a notched screen.
        static float TopMargin();
    };

    // The one printer, made on first use; a development build's also makes its drawing object.
    static ScreenLogPrinter& Instance();
    // The line of `key`, made empty at the end of the drawing order on first use.
    IPrinterHandler& GetPrinterHandler(const std::string& key);
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    // A change makes (true) or removes (false) the drawing object.
    void set_UseDebugLogScreen(bool value);
    // Makes the drawing object in development builds.
    void Init();
    // Makes the drawing object, kept across scene loads, unless there is one or the screen is off.
    void CreatePrinter();
    // Removes the drawing object.
    void DestroyPrinter();
    // The lines in drawing order.
    const std::vector<std::unique_ptr<PrinterHandler>>& Handlers() const { return _handlers; }

private:
    platform::Ref<_Printer> _printer;
    bool _useDebugLogScreen = true;
    std::map<std::int32_t, PrinterHandler*> _handlerSet;
    std::vector<std::unique_ptr<PrinterHandler>> _handlers;

    static inline std::unique_ptr<ScreenLogPrinter> _inst;
};

}  // namespace Orrivane::Util

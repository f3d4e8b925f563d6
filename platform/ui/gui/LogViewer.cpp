/*
 * Hooks into the engine log while enabled and keeps the formatted messages in a bounded queue. The
 * hook captures this, so it must be removed before the object is gone; disabling and destruction
 * share that step.
 */
#include "platform/ui/gui/LogViewer.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace platform {

LogViewer::~LogViewer() {
    Unsubscribe();
}

void LogViewer::OnEnable() {
    hook_ = Log::AddMessageHook([this](const std::string& text, const std::string&, LogType type) {
        Keep(std::string("[") + Log::TypeName(type) + "] " + text);
    });
}

void LogViewer::OnDisable() {
    Unsubscribe();
}

void LogViewer::Unsubscribe() {
    if (hook_ >= 0) {
        Log::RemoveMessageHook(hook_);
        // Makes a second call harmless, as when destruction follows OnDisable.
        hook_ = -1;
    }
}

void LogViewer::Keep(std::string line) {
    lines_.push_back(std::move(line));
    // Lowering maxLines takes effect at the next message, which may drop several lines; with a
    // negative limit the empty check ends the loop.
    while (static_cast<int>(lines_.size()) > maxLines && !lines_.empty()) {
        lines_.pop_front();
    }
}

void LogViewer::Serialize(FieldVisitor& visitor) {
    visitor.Field("maxLines", maxLines);
}

}  // namespace platform

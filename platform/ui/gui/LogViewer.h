#pragma once

#include <deque>
#include <string>

#include "platform/core/objects/Behaviour.h"

namespace platform {

// An in-game log viewer: while enabled it keeps the latest messages of the engine log, each as
// "[Type] text"; LogViewerGUI on the same object draws them.
class LogViewer final : public Behaviour {
public:
    // How many of the latest messages are kept.
    int maxLines = 100;

    // The kept messages, oldest first.
    const std::deque<std::string>& lines() const { return lines_; }

    // A viewer torn down with its scene, without being disabled first, still lets go of the log.
    ~LogViewer() override;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(FieldVisitor& visitor) override;

private:
    int hook_ = -1;
    std::deque<std::string> lines_;

    void Keep(std::string line);
    void Unsubscribe();
};

}  // namespace platform

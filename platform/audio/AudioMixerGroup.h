#pragma once

#include <string>

namespace platform {

// A named bus that sources send their sound to, so that a whole group can be mixed at once. Headless runs
// mix nothing; a source only remembers its group.
class AudioMixerGroup {
private:
    std::string name_;

public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
};

}  // namespace platform

/*
 * Builds a clip and derives its object name from the address.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string address, float length) : address_(std::move(address)), length_(length) {
    // Reads address_ because the parameter has been moved from.
    set_name(std::filesystem::path(address_).stem().string());
}

}  // namespace platform

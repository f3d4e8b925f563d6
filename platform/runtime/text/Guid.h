#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier. New ones are random (version 4, RFC 9562) from the system's cryptographic source,
// so two devices never pick the same one.
class Guid {
    std::array<std::uint8_t, 16> bytes_{};

public:
    // The all-zero identifier.
    constexpr Guid() = default;
    // The identifier with these bytes, in text order.
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A new random identifier.
    static Guid NewGuid();
    // The identifier written as 32 hexadecimal digits in groups 8-4-4-4-12, either case; nullopt otherwise.
    static std::optional<Guid> Parse(std::string_view text);

    // The 16 bytes in text order.
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    // 36 lower-case characters, such as 0f8fad5b-d9cb-469f-a165-70867728950e.
    std::string ToString() const;
    // Byte by byte.
    bool operator==(const Guid&) const = default;
};

}  // namespace platform

/*
 * Makes, reads and writes 128-bit identifiers in the dashed 36-character form. Parsing and
 * formatting share one rule for where the dashes stand, so each reads or writes the same layout.
 * Creation fills 16 random bytes and then fixes the version and variant bits.
 */
#include "platform/runtime/text/Guid.h"

#include <random>

#include <sys/random.h>

namespace platform {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Positions count the dashes already passed: 8, then 8 + 1 + 4 = 13, then 18 and 23.
bool IsGroupBreak(std::size_t position) {
    return position == 8 || position == 13 || position == 18 || position == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Setting bit 0x20 folds upper case to lower: 'F' (0x46) becomes 'f' (0x66) and gives 15.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        return (c | 0x20) - 'a' + 10;
    }
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    // The kernel's generator: as strong as the crypto library's, without starting that library's own
    // generator (the first session identifier is made during the boot).
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        // Without the cryptographic source the identifiers are still random, only less unpredictable.
        std::random_device device;
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(device());
        }
    }
    // Byte 6 gets 4 as its high half (the version) and byte 8 gets 10 as its top two bits (the
    // variant); the other 122 bits stay random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsGroupBreak(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // The length check leaves exactly 32 digits beside the four dashes, so the index stays
        // below 16.
        bytes[nibble / 2] =
            static_cast<std::uint8_t>(bytes[nibble / 2] | (value << (nibble % 2 == 0 ? 4 : 0)));
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (const std::uint8_t byte : bytes_) {
        // The length so far is the position of the next character; groups hold whole bytes, so no
        // dash falls inside one.
        if (IsGroupBreak(text.size())) {
            text += '-';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace platform

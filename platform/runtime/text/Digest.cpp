/*
 * Computes MD5 and SHA-256 digests with OpenSSL's one-shot call and turns them into text. A text
 * enters as a view of its bytes, passes through one shared helper, and leaves as hexadecimal
 * digits or Base64. No state is kept between calls.
 */
#include "platform/runtime/text/Digest.h"

#include <openssl/evp.h>

#include "platform/runtime/text/Base64.h"

namespace platform {

namespace {

std::vector<std::uint8_t> Run(const EVP_MD* algorithm, std::span<const std::uint8_t> bytes) {
    // The algorithm itself gives the size, 16 bytes for MD5 and 32 for SHA-256, so OpenSSL can
    // write straight into the vector.
    std::vector<std::uint8_t> digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    unsigned int length = 0;
    // EVP_Digest fails only when memory runs out; the all-zero digest then never matches a real one.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1) {
        std::fill(digest.begin(), digest.end(), 0);
    }
    return digest;
}

}  // namespace

std::vector<std::uint8_t> Digest::Md5(std::span<const std::uint8_t> bytes) {
    return Run(EVP_md5(), bytes);
}

std::vector<std::uint8_t> Digest::Sha256(std::span<const std::uint8_t> bytes) {
    return Run(EVP_sha256(), bytes);
}

std::string Digest::Md5Hex(std::string_view text) {
    return Hex(Md5(BytesOf(text)));
}

std::string Digest::Sha256Base64(std::string_view text) {
    return Base64::Encode(Sha256(BytesOf(text)));
}

std::string Digest::Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xAF gives "af".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

// The view borrows the text's storage, so it must not outlive that text.
std::span<const std::uint8_t> Digest::BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace platform

/*
 * Makes random and hashed hex text with OpenSSL: each public function fills a byte buffer and
 * passes it to ToHex, and a failed OpenSSL call goes to Engine::Fatal.
 */
#include "game/services/StoreSecrets.h"

#include "engine/core/Fatal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

namespace Services {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t index = 0; index < size; ++index) {
        // High half first: byte 0x3a gives '3', then 'a'.
        hex.push_back(Digits[data[index] >> 4]);
        hex.push_back(Digits[data[index] & 0x0f]);
    }
    return hex;
}

} // namespace

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        Engine::Fatal("the secure random generator failed");
    }
    return ToHex(random.data(), random.size());
}

std::string Sha256Hex(std::string_view text)
{
    // Sized for the largest digest; size receives the length used, 32 bytes for SHA-256, hence 64
    // characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        Engine::Fatal("SHA-256 failed");
    }
    return ToHex(digest, size);
}

} // namespace Services

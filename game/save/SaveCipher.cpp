/*
 * Turns save text into one Base64 line and back. Encrypting runs the cipher and then encodes;
 * decrypting strips line ends, decodes, checks the block size and then runs the cipher the other
 * way. Both directions share `Run`, and the overloads without a phrase pass in the one from the
 * build. Failure to encrypt is fatal, while text that cannot be decrypted is reported to the
 * caller.
 */
#include "game/save/SaveCipher.h"

#include "engine/core/Fatal.h"

#include <openssl/evp.h>

#include <memory>

#ifndef VELTRANA_SAVE_PASS_PHRASE
#error "the save pass phrase is a build setting (VELTRANA_SAVE_PASS_PHRASE)"
#endif

namespace Save {

namespace {

constexpr std::string_view passPhrase = VELTRANA_SAVE_PASS_PHRASE;
constexpr std::size_t keyBytes = 16;
// Checks the build's phrase at compile time; phrases passed in by callers are checked in `Key` at
// run time.
static_assert(passPhrase.size() >= keyBytes, "the save pass phrase needs at least 16 bytes");

// The result points into `phrase` without a copy, so the phrase's storage must outlive its use.
// Bytes after the 16th do not affect the key.
const unsigned char* Key(std::string_view phrase)
{
    if (phrase.size() < keyBytes) {
        Engine::Fatal("a save pass phrase needs at least {} bytes", keyBytes);
    }
    return reinterpret_cast<const unsigned char*>(phrase.data());
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One AES-128-ECB pass with PKCS#7 padding; nothing when the padding does not check.
std::optional<std::string> Run(std::string_view input, const unsigned char* key, bool encrypt)
{
    // The owning pointer frees the context on each return path.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so room for one more block is enough: 10 bytes become 16, and 16
    // become 32.
    std::string output(input.size() + 16, '\0');
    int written = 0;
    if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()))
        != 1) {
        return std::nullopt;
    }
    int last = 0;
    // Writes the last block behind what the update wrote. When decrypting, this is the step that
    // fails on wrong padding.
    if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &last) != 1) {
        return std::nullopt;
    }
    // Cuts the buffer to the bytes really produced; after decrypting, the padding is gone too.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

bool IsBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string SaveCipher::Base64Encode(std::string_view bytes)
{
    // The encoder writes a closing NUL beyond the four-per-three letters.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // The returned length leaves out the NUL, so the resize drops it: 4 bytes get a buffer of 9
    // and a text of 8.
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> SaveCipher::Base64Decode(std::string_view text)
{
    // Base64 comes in groups of four letters, so missing padding is refused, while an empty text
    // passes and decodes to nothing.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In a text of 8 letters, '=' is accepted only at index 6 or 7.
        if (c == '=') {
            // Padding only closes the text, at most two letters.
            if (i + 2 < text.size()) {
                return std::nullopt;
            }
            ++padding;
        } else if (!IsBase64Letter(c) || padding > 0) {
            // Also reached by a letter after padding, as in "AB=C".
            return std::nullopt;
        }
    }
    // Sized for full groups and trimmed below: "QQ==" decodes to 3 bytes, less 2 for padding,
    // leaving 1.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The decoder counts the padding as bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string SaveCipher::Encrypt(std::string_view text)
{
    return Encrypt(text, passPhrase);
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view base64, std::string& error)
{
    return Decrypt(base64, passPhrase, error);
}

std::string SaveCipher::Encrypt(std::string_view text, std::string_view phrase)
{
    const auto cipher = Run(text, Key(phrase), true);
    if (!cipher) {
        Engine::Fatal("the save text could not be encrypted");
    }
    return Base64Encode(*cipher);
}

// `error` is written only on failure. Line ends are stripped only from the end of the text; one in
// the middle fails as not Base64.
std::optional<std::string> SaveCipher::Decrypt(std::string_view base64, std::string_view phrase, std::string& error)
{
    // An editor may have closed the line.
    while (!base64.empty() && (base64.back() == '\n' || base64.back() == '\r')) {
        base64.remove_suffix(1);
    }
    const auto bytes = Base64Decode(base64);
    if (!bytes) {
        error = "not Base64";
        return std::nullopt;
    }
    // Even an empty text encrypts to one full block of padding, so zero bytes cannot be a whole
    // save.
    if (bytes->empty() || bytes->size() % 16 != 0) {
        error = "not whole cipher blocks";
        return std::nullopt;
    }
    auto text = Run(*bytes, Key(phrase), false);
    if (!text) {
        error = "bad padding (wrong key or damaged file)";
        return std::nullopt;
    }
    return text;
}

} // namespace Save

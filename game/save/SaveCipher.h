#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Save {

// The save text's outer form: AES-128-ECB with PKCS#7 padding over the UTF-8 text,
// written as one line of standard Base64. The key is the first 16 bytes of the build's
// pass phrase.
class SaveCipher {
public:
    static std::string Encrypt(std::string_view text);
    // The text, or nothing with `error` naming why (not Base64, bad padding, ...).
    static std::optional<std::string> Decrypt(std::string_view base64, std::string& error);
    // The same with the key taken from another pass phrase (of at least 16 bytes).
    static std::string Encrypt(std::string_view text, std::string_view passPhrase);
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view passPhrase, std::string& error);

    static std::string Base64Encode(std::string_view bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);
};

} // namespace Save

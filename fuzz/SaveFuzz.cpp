// The save decoder sees whatever is in the save file: a broken file must be refused
// with a reason, and a decoded one must read into a player without crashing.
#include "game/save/SaveCipher.h"
#include "game/save/SaveData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto text = Save::SaveCipher::Decrypt(input, error)) {
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            Save::SaveData save;
            try {
                save.FromJson(json);
            } catch (const std::exception&) {
                // A value of the wrong type is reported this way; the loader logs it and starts a new player.
            }
        }
    }
    // The plain JSON path, as if the file had decrypted to these bytes.
    const auto json = nlohmann::json::parse(input, nullptr, false);
    if (json.is_object()) {
        Save::SaveData save;
        try {
            save.FromJson(json);
        } catch (const std::exception&) {
        }
    }
    return 0;
}

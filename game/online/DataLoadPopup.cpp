/*
 * Lets a guest replace the local save with cloud data. Offer stores the bytes and shows the popup,
 * and a click on ButtonKeep runs Keep, which tests the bytes, sets the guest file aside and
 * restarts the game. Keep closes the popup on each of its paths, but restarts only when the bytes
 * were readable and any guest file was moved.
 */
#include "game/online/DataLoadPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/meta/StringRepository.h"
#include "game/online/TimeAPI.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveCipher.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"

#include <date/date.h>
#include <spdlog/spdlog.h>

namespace Services {

void DataLoadPopup::Awake()
{
    Engine::GameObject* node = GetGameObject().Find("ButtonKeep");
    Engine::UI::Button* keep = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Button>();
    // A popup layout without the button stops the program here, before the pointer is used below.
    if (keep == nullptr) {
        Engine::Fatal("'{}' has no button 'ButtonKeep'", GetGameObject().GetName());
    }
    keep->OnClick.Add([this] { Keep(); });
}

DataLoadPopup& DataLoadPopup::Of(Engine::World& world)
{
    UI::BasePopup* popup = UI::PopupPool::Instance(world).GetPopup(UI::PopupType::DataLoad);
    if (popup == nullptr) {
        Engine::Fatal("no DataLoadPopup");
    }
    return popup->GetGameObject().GetOrAddComponent<DataLoadPopup>();
}

void DataLoadPopup::Offer(std::vector<std::uint8_t> cloudBytes)
{
    _cloudBytes = std::move(cloudBytes);
    if (UI::BasePopup* popup = GetGameObject().GetComponent<UI::BasePopup>()) {
        popup->SetOn(true);
    }
}

void DataLoadPopup::Close()
{
    if (UI::BasePopup* popup = GetGameObject().GetComponent<UI::BasePopup>()) {
        popup->Close();
    }
}

void DataLoadPopup::Keep()
{
    Save::SaveRepository& saves = Save::SaveRepository::Instance();
    std::string error;
    const auto json = Save::SaveCipher::Decrypt(
        std::string_view(reinterpret_cast<const char*>(_cloudBytes.data()), _cloudBytes.size()), error);
    // Text that decrypts to nothing counts as unreadable too. ReadSaveText serves only as a test
    // here: its result is ignored and a throw means the bytes are refused.
    bool readable = json.has_value() && !json->empty();
    if (readable) {
        try {
            saves.ReadSaveText(*json);
        } catch (const std::exception& failure) {
            error = failure.what();
            readable = false;
        }
    }
    if (!readable) {
        spdlog::warn("cloud save offered in the lobby does not decode: {}; the guest plays on", error);
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(UnreadableTextId));
        Close();
        return;
    }
    saves.Clear();
    if (saves.HaveGuestData()) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        auto backup = saves.FilePath();
        // The suffix goes after the whole file name, with the time in UTC: "save.dat" would become
        // "save.dat.guest-20240102T030405". Flooring to seconds keeps fractions out of the name.
        backup += ".guest-" + date::format("%Y%m%dT%H%M%S", now);
        std::error_code renameError;
        // The move must succeed before the restart, because GooglePlayGameServiceAPI::Start skips
        // the silent sign-in while there is guest data.
        std::filesystem::rename(saves.FilePath(), backup, renameError);
        if (renameError) {
            spdlog::error("guest save not set aside ({}); the cloud data is not taken", renameError.message());
            Close();
            return;
        }
        spdlog::info("guest save kept as {}", backup.string());
    }
    Close();
    if (TimeAPI* time = TimeAPI::Instance(GetWorld())) {
        time->RestartGame();
    }
}

} // namespace Services

#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Save {
struct SaveBackup;
}

namespace Screens {

// The save backups row of the settings page: its "ButtonOpen" shows the list named by
// `List` among the row's siblings ("Entries", "TextEmpty", "ButtonClose"), one entry per
// kept backup, newest first, with its local date and time and the account level and
// score it holds. The list is a node of its own, laid over the page, so the row stays a
// panel like its neighbours. Pressing an entry asks first; a yes restores the backup and
// restarts the game, so the restored save is what the next start loads.
class SaveBackupView final : public UI::View {
public:
    static constexpr const char* EntryTemplate = "SaveBackupEntry";
    static constexpr int LevelTextId = 26;
    static constexpr int ScoreTextId = 8203;
    static constexpr int QuestionTextId = 8205;
    static constexpr int NotRestoredTextId = 8206;
    static constexpr int UnreadableTextId = 8208;

    // The list's name under the row's parent.
    std::string List = "SaveBackupList";

    void Awake() override;
    // The settings page shows again with the list closed.
    void WhenEnabled() override;

    void ShowList();
    void HideList();
    bool IsListShown() const;
    Engine::GameObject& GetList() const;
    // The entries of the list shown last, in their order.
    const std::vector<Engine::Ref<Engine::GameObject>>& Entries() const { return _entries; }

    // "2026-12-25 18:04" at the UTC offset of the player's clock.
    static std::string LocalTimeText(std::chrono::sys_seconds at, std::optional<std::chrono::minutes> offset);

private:
    void Fill();
    void Ask(const Save::SaveBackup& backup, const std::string& when);

    std::vector<Engine::Ref<Engine::GameObject>> _entries;
};

} // namespace Screens

/*
 * Lists the kept backups and restores the one the player confirms. ShowList rebuilds the entries
 * through Fill and then shows the list; a pressed entry goes to Ask, and a yes there calls Restore
 * with the world and the backup's name. _entries remembers what Fill made, so that the next Fill
 * can destroy it. The list hangs under the row's parent, so the row needs a parent before the list
 * is shown or hidden.
 */
#include "game/screens/settings/SaveBackupView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RequiredButton.h"
#include "engine/ui/Text.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"
#include "game/ui/language/AppRestarter.h"
#include "game/ui/popups/MessageOpener.h"

#include <date/date.h>
#include <fmt/format.h>

namespace Screens {

namespace {

constexpr float EntrySpacing = 112.0f;

void SetText(Engine::GameObject& root, std::string_view path, std::string text)
{
    if (auto* label = root.FindRequired(path).GetComponent<Engine::UI::Text>()) {
        label->SetText(std::move(text));
    }
}

// A yes restores and restarts; it holds only the world and the name, as the question
// may outlive this view.
void Restore(Engine::World& world, const std::string& name)
{
    // The result arrives through a callback holding the world by reference, so the world must
    // still exist then. The restart waits for success; a failure leaves the game running and shows
    // an error.
    Save::SaveRepository::Instance().RestoreBackup(name, [&world](bool restored) {
        if (restored) {
            world.GetSystem<UI::AppRestart>().Get().RestartGame();
        } else {
            UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(SaveBackupView::NotRestoredTextId));
        }
    });
}

} // namespace

void SaveBackupView::Awake()
{
    Engine::UI::RequiredButton(GetGameObject(), "ButtonOpen").OnClick.Add([this] { ShowList(); });
    // A row made on its own (a template check) has no page, so no list, to wire.
    if (GetGameObject().GetParent() != nullptr) {
        Engine::UI::RequiredButton(GetList(), "ButtonClose").OnClick.Add([this] { HideList(); });
        HideList();
    }
    View::Awake();
}

void SaveBackupView::WhenEnabled()
{
    HideList();
}

void SaveBackupView::ShowList()
{
    // Filled before it is shown, so the list does not appear with the entries of its last showing.
    Fill();
    GetList().SetActive(true);
}

void SaveBackupView::HideList()
{
    GetList().SetActive(false);
}

bool SaveBackupView::IsListShown() const
{
    return GetList().IsActiveSelf();
}

Engine::GameObject& SaveBackupView::GetList() const
{
    Engine::GameObject* parent = GetGameObject().GetParent();
    if (parent == nullptr) {
        Engine::Fatal("the save backups row '{}' has no parent to hold its list '{}'", GetGameObject().GetName(), List);
    }
    return parent->FindRequired(List);
}

std::string SaveBackupView::LocalTimeText(std::chrono::sys_seconds at, std::optional<std::chrono::minutes> offset)
{
    // A missing offset counts as UTC. Seconds are cut, not rounded: 17:04:59 UTC at an offset of
    // 60 minutes reads 18:04.
    const auto local = at + offset.value_or(std::chrono::minutes(0));
    return date::format("%Y-%m-%d %H:%M", std::chrono::floor<std::chrono::minutes>(local));
}

void SaveBackupView::Fill()
{
    for (const auto& entry : _entries) {
        // An entry that is already gone gives null here and needs no destroying.
        if (Engine::GameObject* made = entry.Get()) {
            GetWorld().Destroy(*made);
        }
    }
    _entries.clear();
    // Without a current player state there is no clock to take the offset from, so the list stays
    // without entries.
    if (!Save::PlayerState::HasCurrent()) {
        return;
    }
    const Save::SaveRepository& saves = Save::SaveRepository::Instance();
    // The clock's present offset dates all the entries, whatever it was when each was saved.
    const auto offset = Save::PlayerState::Current().GetClock().GetNow().Offset;
    Engine::GameObject& holder = GetList().FindRequired("Entries");
    const auto backups = saves.Backups().List();
    GetList().FindRequired("TextEmpty").SetActive(backups.empty());
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const Save::SaveBackup& backup = backups[i];
        Engine::GameObject& entry = GetWorld().Instantiate(EntryTemplate, &holder);
        if (auto* rect = entry.GetComponent<Engine::UI::RectTransform>()) {
            // Entries are stacked downwards from the holder's top: the first at 0, the third at
            // -224.
            rect->AnchoredPosition.y = -EntrySpacing * static_cast<float>(i);
        }
        const std::string when = LocalTimeText(backup.SavedAt, offset);
        SetText(entry, "TextWhen", when);
        // Each backup is read while the list is built, as its level and score are shown. One that
        // cannot be read keeps its place and time, but its button is disabled and gets no handler.
        const auto state = saves.ReadBackup(backup.Name);
        auto* button = entry.GetComponent<Engine::UI::Button>();
        if (button == nullptr) {
            Engine::Fatal("'{}' needs a button", EntryTemplate);
        }
        if (state) {
            Save::LevelData& level = state->GetLevel();
            SetText(entry, "TextState",
                fmt::format("{} {} · {}", Meta::StringRepository::Get(LevelTextId), level.Level(),
                    Meta::StringRepository::GetWithFormat(ScoreTextId, Meta::FormatThousands(level.Score()))));
            // Captures copies: the backups and the text are locals of Fill, while the press comes
            // after it has returned.
            button->OnClick.Add([this, backup, when] { Ask(backup, when); });
        } else {
            SetText(entry, "TextState", Meta::StringRepository::Get(UnreadableTextId));
            button->SetInteractable(false);
        }
        _entries.emplace_back(&entry);
    }
}

// The name is copied into the question's handler because backup belongs to the entry's handler,
// which may be destroyed by a later Fill before the player answers.
void SaveBackupView::Ask(const Save::SaveBackup& backup, const std::string& when)
{
    Engine::World& world = GetWorld();
    UI::MessageOpener::OpenConfirm(world, Meta::StringRepository::GetWithFormat(QuestionTextId, when),
        [&world, name = backup.Name] { Restore(world, name); });
}

} // namespace Screens

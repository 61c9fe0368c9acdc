/*
 * Lets the player answer the local store's question of which profile to sign in with. Awake wires
 * the buttons, registers Show as the store's chooser and hides the panel; Show fills the slots and
 * keeps the store's callback; each button ends in Choose, which hides the panel and passes the
 * answer back.
 */
#include "game/online/ProfileChooserView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RequiredButton.h"
#include "engine/ui/Text.h"
#include "game/services/LocalGameServices.h"
#include "game/services/ServiceHub.h"

namespace Services {

void ProfileChooserView::Awake()
{
    Engine::GameObject& root = GetGameObject();
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        const std::string name = "Panel/Profile" + std::to_string(slot);
        Engine::UI::RequiredButton(root, name).OnClick.Add([this, slot] {
            // A slot beyond the current list has no profile behind it, so its press is ignored.
            if (slot < _shown.size()) {
                Choose({ ProfileChoice::Kind::Existing, _shown[slot].Id });
            }
        });
        _slots[slot] = root.Find(name);
        Engine::GameObject* label = _slots[slot]->Find("Label");
        _labels[slot] = label == nullptr ? nullptr : label->GetComponent<Engine::UI::Text>();
        if (_labels[slot] == nullptr) {
            Engine::Fatal("'{}' needs a text Label", name);
        }
    }
    Engine::UI::RequiredButton(root, "Panel/ButtonNew").OnClick.Add([this] {
        Choose({ ProfileChoice::Kind::NewProfile, {} });
    });
    Engine::UI::RequiredButton(root, "Panel/ButtonCancel").OnClick.Add([this] {
        Choose({ ProfileChoice::Kind::Cancel, {} });
    });
    ServiceHub::Of(GetWorld())
        .LocalStore()
        .SetChooser([this](const std::vector<Profile>& profiles, std::function<void(ProfileChoice)> chosen) {
            Show(profiles, std::move(chosen));
        });
    root.SetActive(false);
}

void ProfileChooserView::OnDestroy()
{
    // The registered chooser captures this view, so it is withdrawn before the view goes.
    ServiceHub::Of(GetWorld()).LocalStore().SetChooser(nullptr);
}

void ProfileChooserView::Show(const std::vector<Profile>& profiles, std::function<void(ProfileChoice)> chosen)
{
    // Answered before the list and the callback below are replaced, so the first caller still gets
    // its own answer.
    if (_chosen) {
        // A second sign-in while one is being chosen: the first is declined.
        Choose({ ProfileChoice::Kind::Cancel, {} });
    }
    // Copies at most Slots profiles: of six, the first four are kept and the last two are not
    // offered.
    _shown.assign(profiles.begin(), profiles.begin() + static_cast<std::ptrdiff_t>(std::min(profiles.size(), Slots)));
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        const bool used = slot < _shown.size();
        _slots[slot]->SetActive(used);
        if (used) {
            _labels[slot]->SetText(_shown[slot].DisplayName);
        }
    }
    _chosen = std::move(chosen);
    GetGameObject().SetActive(true);
}

bool ProfileChooserView::IsShown() const
{
    return GetGameObject().IsActiveSelf();
}

void ProfileChooserView::Choose(ProfileChoice choice)
{
    // Taken out and cleared before the call, so a callback that opens the chooser again finds no
    // choice pending and its new callback is not wiped afterwards.
    auto chosen = std::move(_chosen);
    _chosen = nullptr;
    GetGameObject().SetActive(false);
    if (chosen) {
        chosen(choice);
    }
}

} // namespace Services

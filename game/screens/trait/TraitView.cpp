/*
 * Draws one trait group and its lock. SetLevel must come first; the first Redraw after it fills
 * the name and buttons, and later ones, prompted by the account level, only update the lock.
 */
#include "game/screens/trait/TraitView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/trait/TraitButton.h"

namespace Screens {

namespace {

constexpr int UnlocksAtTextId = 401;

} // namespace

void TraitView::SetLevel(int startLevel)
{
    _level = startLevel;
    Redraw();
}

// Does not redraw: TraitList does that at its next showing if the account level has moved.
void TraitView::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Level().Get());
    }
}

void TraitView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void TraitView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::AccountLevel) {
        Redraw();
    }
}

void TraitView::Redraw()
{
    // The level stays -1 until SetLevel runs.
    if (_level < 0) {
        return;
    }
    Engine::GameObject& self = GetGameObject();
    Engine::GameObject& locked = self.FindRequired("Locked");
    // A group starting at level 10 is locked at 9 and open at 10.
    locked.SetActive(Save::UserDB::Level().GetLevel() < _level);
    if (auto* text = locked.GetComponentInChildren<Engine::UI::Text>(true)) {
        text->SetText(Meta::StringRepository::GetWithFormat(UnlocksAtTextId, _level));
    }
    if (_isSet) {
        return;
    }
    _isSet = true;
    const std::vector<const Meta::TraitMeta*> traits = Meta::TraitRepository::GetInLevel(_level);
    if (!traits.empty()) {
        self.FindRequired("TextTypeName").GetComponent<Engine::UI::Text>()->SetText(traits.front()->GetTypeName());
    }
    Engine::GameObject& options = self.FindRequired("Options");
    // Stops at the shorter of the two: three traits with four children leave the fourth child
    // untouched.
    for (std::size_t i = 0; i < traits.size() && i < options.GetChildCount(); ++i) {
        if (auto* button = options.GetChild(i).GetComponent<TraitButton>()) {
            button->Set(*traits[i]);
        }
    }
}

} // namespace Screens

/*
 * Displays the hero standing at one deck index and follows that index when the deck changes. Set
 * binds the index, the hero and the callback for the change button. Hero notices redraw the slot,
 * while deck notices go through FollowDeck, which rebinds to the new hero and moves the
 * registration along.
 */
#include "game/screens/hero/DeckSelected.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

namespace {

constexpr int LevelPrefixTextId = 23;

} // namespace

void DeckSelected::Awake()
{
    _changeButton = &GetGameObject().FindRequired("ButtonChange");
    if (auto* button = _changeButton->GetComponent<Engine::UI::Button>()) {
        button->OnClick.Add([this] {
            // The listener is added once in Awake, before Set supplies a callback, so both the
            // callback and the index are read at press time.
            if (_change) {
                _change(_idx);
            }
        });
    }
    _changeButton->SetActive(false);
    View::Awake();
}

void DeckSelected::Set(int idx, Save::HeroData& hero, std::function<void(int)> change)
{
    _idx = idx;
    _hero = &hero;
    _change = std::move(change);
    ShowChange(false);
    Watch();
    Redraw();
}

void DeckSelected::ShowChange(bool isOn)
{
    if (auto* button = _changeButton.Get()) {
        button->SetActive(isOn);
    }
}

void DeckSelected::Watch()
{
    // Clearing first drops the registration with the hero shown before, whose changes no longer
    // concern this slot.
    _watch.Clear();
    if (_hero != nullptr) {
        _watch.Watch(*_hero);
        _watch.Watch(Save::UserDB::Battle().Get());
    }
}

void DeckSelected::WhenEnabled()
{
    Watch();
    if (_hero != nullptr) {
        // The deck may have changed while the slot was hidden and not watching, so it catches up
        // here without the sound.
        FollowDeck(false);
        // Still needed when the deck is unchanged: FollowDeck then returns early, yet the hero's
        // level may have moved.
        Redraw();
    }
}

void DeckSelected::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void DeckSelected::UpdateStatus(Save::ObserverType type)
{
    if (_hero == nullptr) {
        return;
    }
    if (type == Save::ObserverType::Hero) {
        Redraw();
        return;
    }
    if (type == Save::ObserverType::Deck) {
        FollowDeck(true);
    }
}

void DeckSelected::FollowDeck(bool announce)
{
    const auto& deck = Save::UserDB::Battle().GetDeck();
    // When the deck goes from heroes 4, 7, 9 to 4, 2, 9, only slot 1 passes this test; slots 0 and
    // 2 return without redrawing or playing a sound.
    if (_idx < 0 || _idx >= static_cast<int>(deck.size()) || deck[static_cast<std::size_t>(_idx)] == _hero->Id()) {
        return;
    }
    _hero = &Save::UserDB::Hero().GetHero(deck[static_cast<std::size_t>(_idx)]);
    Watch();
    Redraw();
    UI::SoundManager* sound = announce ? UI::SoundManager::Instance(GetWorld()) : nullptr;
    if (sound != nullptr) {
        sound->PlayEffect(UI::EffectSound::ChangeDeck);
    }
}

void DeckSelected::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    const int id = _hero->Id();
    self.FindRequired("ImageCharacter").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetCharacter(id);
    self.FindRequired("ImageClass").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetClass(id);
    if (auto* background = self.GetComponent<Engine::UI::Image>()) {
        background->Sprite = UI::SpritePool::GetClassBg(id);
    }
    self.FindRequired("TextLevel")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithSuffix(LevelPrefixTextId, std::to_string(_hero->Level())));
}

} // namespace Screens

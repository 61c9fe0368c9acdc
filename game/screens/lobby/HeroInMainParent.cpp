/*
 * Shows the deck's heroes in the lobby and keeps them in step with the saved deck. Set runs once
 * per run: it reads the slot positions from the markers, fills the slots through Make, slides the
 * whole group in and then subscribes to the battle data. From then on UpdateStatus matches the
 * standing figures with the new deck, reusing those still in it and taking the rest from the
 * object pool. The slot arrays for position, figure and hero id share one index, the deck slot.
 */
#include "game/screens/lobby/HeroInMainParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/LobbyCharacter.h"
#include "game/screens/lobby/LobbyRun.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/pools/ObjectPool.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Screens {

HeroInMainParent* HeroInMainParent::Instance(Engine::World& world)
{
    return UI::InstanceSlot<HeroInMainParent>::Of(world);
}

void HeroInMainParent::Awake()
{
    // A component that fails to claim the world's slot removes its whole object.
    if (!GetWorld().GetSystem<UI::InstanceSlot<HeroInMainParent>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
    }
}

void HeroInMainParent::OnDestroy()
{
    // Only Set attaches the observer, so there is nothing to detach before it has run.
    if (_watching && Save::UserDB::IsLoaded()) {
        Save::UserDB::Battle().Get().Detach(*this);
    }
}

void HeroInMainParent::Set()
{
    LobbyRun& run = LobbyRun::Of(GetWorld());
    if (run.HeroesSet || !Save::UserDB::IsLoaded()) {
        return;
    }
    // Make uses the pool without a null check, so its presence is settled here.
    if (UI::ObjectPool::Instance(GetWorld()) == nullptr) {
        spdlog::warn("no object pool in this scene: the lobby shows no heroes");
        return;
    }
    // Raised only after the early returns, so a call made before the save data is loaded can be
    // repeated later.
    run.HeroesSet = true;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The markers only carry the slots' positions.
        if (Engine::GameObject* marker = GetGameObject().Find("Pos" + std::to_string(slot))) {
            _poses[static_cast<std::size_t>(slot)] = marker->GetTransform().GetLocalPosition();
            GetWorld().Destroy(*marker);
        }
    }
    const std::vector<int>& deck = Save::UserDB::Battle().GetDeck();
    for (int slot = 0; slot < SlotCount && slot < static_cast<int>(deck.size()); ++slot) {
        // Make leaves a figure idle, so running is switched on afterwards, for the walk-in only.
        Make(deck[static_cast<std::size_t>(slot)], slot).SetRunning(true);
    }
    Engine::Transform& group = GetGameObject().GetTransform();
    // Only the parent moves: its x goes from -15.1 to 0 in three seconds while y stays at -0.3,
    // and the figures keep their slot offsets inside it.
    group.SetLocalPosition(WalkInFrom);
    const Engine::Ref<HeroInMainParent> self(this);
    GetWorld()
        .GetSystem<Engine::Tweens>()
        .MoveX(GetGameObject(), 0.0f, WalkInSeconds, Engine::Space::Local)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([self] {
            // The tween may outlast this component, hence the Ref instead of a plain this.
            if (HeroInMainParent* parent = self.Get()) {
                for (const auto& character : parent->_characters) {
                    if (LobbyCharacter* hero = character.Get()) {
                        hero->SetRunning(false);
                    }
                }
            }
        });
    Save::UserDB::Battle().Get().Attach(*this);
    _watching = true;
}

void HeroInMainParent::UpdateStatus(Save::ObserverType type)
{
    if (type != Save::ObserverType::Deck) {
        return;
    }
    UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld());
    const std::vector<int>& deck = Save::UserDB::Battle().GetDeck();
    // Survivors are gathered apart so that a swap loses nobody. If the deck goes from 7, 3 to 3,
    // 7, hero 7 lands in kept[1] while hero 3 is still to be read from _characters[1].
    std::array<Engine::Ref<LobbyCharacter>, SlotCount> kept {};
    for (int old = 0; old < SlotCount; ++old) {
        LobbyCharacter* hero = _characters[static_cast<std::size_t>(old)].Get();
        if (hero == nullptr) {
            continue;
        }
        const auto at = std::find(deck.begin(), deck.end(), _characterIds[static_cast<std::size_t>(old)]);
        // A deck place beyond the fifth counts as having left the lobby.
        if (at == deck.end() || at - deck.begin() >= SlotCount) {
            if (pool != nullptr) {
                pool->LobbyCharacterUseDone(hero->GetGameObject());
            }
            continue;
        }
        const auto slot = static_cast<std::size_t>(at - deck.begin());
        hero->GetGameObject().GetTransform().SetLocalPosition(_poses[slot]);
        kept[slot] = hero;
    }
    for (int slot = 0; slot < SlotCount && slot < static_cast<int>(deck.size()); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        _characters[index] = kept[index];
        _characterIds[index] = deck[index];
        if (!kept[index] && pool != nullptr) {
            Make(deck[index], slot);
        }
    }
}

LobbyCharacter* HeroInMainParent::At(int slot) const
{
    return _characters.at(static_cast<std::size_t>(slot)).Get();
}

// Needs a live pool, a slot from 0 to 4 and positions already read by Set.
LobbyCharacter& HeroInMainParent::Make(int id, int slot)
{
    const auto index = static_cast<std::size_t>(slot);
    auto& hero = UI::ObjectPool::Instance(GetWorld())->GetLobbyCharacter<LobbyCharacter>(id, &GetGameObject());
    Engine::GameObject& figure = hero.GetGameObject();
    figure.GetTransform().SetLocalPosition(_poses[index]);
    // Neighbours overlap; odd slots stand in front.
    figure.GetOrAddComponent<Engine::SortingGroup>().SortingOrder = slot % 2 == 1 ? 2 : 1;
    hero.SetVoice(id);
    hero.SetRunning(false);
    _characters[index] = &hero;
    _characterIds[index] = id;
    return hero;
}

} // namespace Screens

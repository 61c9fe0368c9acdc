/*
 * Runs the spell button's cycle: ready, pressed, cooling down, ready again. The button's
 * interactable flag holds that state, and StartGame, a press and the end of the cool-down change
 * it through EnablingSpellUse. A press hands the cast to the spell setter and starts the countdown
 * routine. Awake must have run before StartGame or IsUsable, since both use the pointers it
 * stores.
 */
#include "game/match/spells/SpellUseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/spells/ISpellSetter.h"
#include "game/match/spells/TraitCalculator.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/ViewMaker.h"

#include <spdlog/spdlog.h>

namespace Game::Match {

void SpellUseButton::Awake()
{
    _button = &GetGameObject().GetOrAddComponent<Engine::UI::Button>();
    _coolTimeText = GetGameObject().FindRequired("TextCoolTime").GetComponent<Engine::UI::Text>();
    _button->OnClick.Add([this] { OnButtonClicked(); });
    _button->OnDisabledClick.Add([this] { OnDisabledClicked(); });
    _coolTimeText->SetText("");
    EnablingSpellUse(false);
}

// Asks the object for the component instead of reading _button, so it also works before Awake.
Engine::UI::Button& SpellUseButton::GetButton()
{
    return GetGameObject().GetOrAddComponent<Engine::UI::Button>();
}

void SpellUseButton::OnDisable()
{
    ReturnReadyEffect();
}

void SpellUseButton::StartGame()
{
    EnablingSpellUse(true);
}

bool SpellUseButton::IsUsable() const
{
    return _button->GetInteractable();
}

const std::string& SpellUseButton::CoolTimeText() const
{
    return _coolTimeText->GetText();
}

void SpellUseButton::EnablingSpellUse(bool isEnable)
{
    _button->SetInteractable(isEnable);
    if (!isEnable) {
        return;
    }
    _coolTimeText->SetText("");
    if (Battle::ParticleSpawner* spawner = Battle::ParticleSpawner::Instance(GetWorld())) {
        spawner->SpawnAboveUI(Meta::ParticleType::TraitEnabledStart, GetGameObject());
        // The old loop goes back before its reference is overwritten; otherwise it would play on
        // with nothing left to stop it.
        ReturnReadyEffect();
        _canUseEffect = Engine::Ref<Engine::GameObject>(
            &spawner->SpawnAboveUI(Meta::ParticleType::TraitEnabledLoop, GetGameObject()));
    }
}

void SpellUseButton::OnButtonClicked()
{
    if (!_button->GetInteractable()) {
        return;
    }
    Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::Spell });
    // Turned off before the cast and the countdown, so another press fails the check above until
    // the routine enables the button again.
    EnablingSpellUse(false);
    UseSpell();
    StartRoutine(SpellCoolTimeRoutine());
    Save::UserDB::Mission().Do(Meta::MissionType::UseSpell, 1);
}

void SpellUseButton::OnDisabledClicked()
{
    // The message takes its seconds from the label, so it names the same number the player sees.
    const std::string text = Meta::StringRepository::GetWithFormat(CoolDownText, CoolTimeText());
    _lastRefusal = text;
    if (UI::ViewMaker::Exists(GetWorld())) {
        UI::MessageOpener::OpenError(GetWorld(), text);
    } else {
        spdlog::info("spell button: {} (no screen to show it)", text);
    }
}

void SpellUseButton::UseSpell()
{
    ReturnReadyEffect();
    if (_spellSetter != nullptr) {
        _spellSetter->UseSpell();
    }
}

// Clears the reference before stopping the loop, so a repeated call finds nothing to do. A press
// gets here through UseSpell, and disabling the object or enabling the button may call it as well.
void SpellUseButton::ReturnReadyEffect()
{
    Engine::GameObject* effect = _canUseEffect.Get();
    _canUseEffect = {};
    if (effect == nullptr) {
        return;
    }
    if (Battle::ParticleSpawner* spawner = Battle::ParticleSpawner::Instance(GetWorld())) {
        spawner->StopParticleAndTurnBack(Meta::ParticleType::TraitEnabledLoop, *effect);
    }
}

Engine::Routine SpellUseButton::SpellCoolTimeRoutine()
{
    // A cool-down of 3 shows 3, 2 and 1 for a second each, then enables the button. Zero or less
    // enables it without a wait.
    for (int time = TraitCalculator::GetSpellCoolTime(); time > 0; --time) {
        _coolTimeText->SetText(std::to_string(time));
        co_await Wait(1.0);
    }
    EnablingSpellUse(true);
}

} // namespace Game::Match

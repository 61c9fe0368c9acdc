/*
 * Plays the matching sound, shows the opponent and, after a wait, hands over to the start popup.
 * The match record has to be begun before this popup is enabled, because the opponent is read from
 * it just once per opening.
 */
#include "game/match/BattleMatchingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/MatchRecord.h"
#include "game/meta/BotMeta.h"
#include "game/meta/NumberText.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>

namespace Game::Match {

void BattleMatchingPopup::Awake()
{
    // The opponent's line is optional: a plainer presentation may leave it out.
    if (Engine::GameObject* node = GetGameObject().Find("TextOpponent")) {
        _opponentText = node->GetComponent<Engine::UI::Text>();
    }
    NonClosablePopup::Awake();
}

void BattleMatchingPopup::WhenEnabled()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Matching);
    }
    NonClosablePopup::WhenEnabled();
    ShowOpponent();
    // Ends a wait left from an earlier opening, which would otherwise bring up the start popup too
    // soon.
    StopAllRoutines();
    StartRoutine(Presentation());
}

void BattleMatchingPopup::SetStartPopup()
{
    Close();
    GetPool().GetPopup(UI::PopupType::BattleStart)->SetOn(true);
}

Engine::Routine BattleMatchingPopup::Presentation()
{
    co_await Wait(PresentationSeconds);
    SetStartPopup();
}

void BattleMatchingPopup::ShowOpponent()
{
    const Meta::BotMeta* bot = MatchRecord::Of(GetWorld()).Bot();
    if (_opponentText != nullptr) {
        // Without a bot the line is emptied, so a name from an earlier match does not stay
        // visible.
        _opponentText->SetText(
            bot == nullptr ? std::string() : fmt::format("{}  {}", bot->BotName, Meta::FormatThousands(bot->Score)));
    }
}

} // namespace Game::Match

/*
 * Announces a new tier in two steps. WhenEnabled draws the tier below the player's battle level
 * and restarts the badge animation. The animation's TierChange event then reaches the popup
 * through TierUpBadge, and TierChange redraws it with the current tier and shows what that tier
 * brings. Both steps read the level from the user data and stop early when none is loaded.
 */
#include "game/screens/announcements/TierUpPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/Color.h"

#include <algorithm>
#include <cctype>

namespace Screens {

namespace {

constexpr int MessageTextId = 721;
constexpr std::string_view BadgePath = "TierUpBadge";

// The lambda takes unsigned char because toupper is undefined for negative values, which the bytes
// of non-ASCII text can be as plain char.
std::string Upper(std::string text)
{
    // Tier names are Latin in English and Hangul in Korean; only ASCII letters change.
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void TierUpPopup::WhenEnabled()
{
    PopupHandleCloseAction::WhenEnabled();
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::RankUp);
    }
    Engine::GameObject& badge = Game::Match::ChildObject(*this, BadgePath);
    badge.GetComponent<Engine::UI::Canvas>()->SetEnabled(true);
    const int level = Save::UserDB::Level().GetBattleLevel();
    // The message names the new tier at once, while the badge and the tier texts still start on
    // the old one.
    Game::Match::ChildPart<Engine::UI::Text>(*this, "TextMessage")
        .SetText(Meta::StringRepository::GetWithFormat(
            MessageTextId, Upper(Meta::BattleLevelRepository::Get(level).GetTierNameOnly())));
    // Level 5 opens on row 4; level 1 has no row below it and opens on row 1.
    SetTierInfo(Meta::BattleLevelRepository::Get(std::max(1, level - 1)));
    // What the new tier brings shows once the badge has switched.
    Game::Match::ChildObject(*this, "TextTierNewHero_722").SetActive(false);
    Game::Match::ChildObject(*this, "TextTierKingStats_723").SetActive(false);
    // A popup shown again could otherwise keep the pose its last run ended in. Rebinding and
    // evaluating at time 0 put the badge at the start before it is drawn.
    if (auto* animator = badge.GetComponent<Engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Rebind();
        animator->Evaluate(0.0);
    }
}

void TierUpPopup::WhenDisabled()
{
    PopupHandleCloseAction::WhenDisabled();
    Game::Match::ChildObject(*this, BadgePath).GetComponent<Engine::UI::Canvas>()->SetEnabled(false);
}

void TierUpPopup::TierChange()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    const Meta::BattleLevelMeta& current = Meta::BattleLevelRepository::Get(Save::UserDB::Level().GetBattleLevel());
    SetTierInfo(current);
    // The first tier has none below it to compare with.
    const bool risen = current.Id > 1;
    // In row 3 with a new hero and unchanged Kings, the first line shows and the second stays
    // hidden. In row 1 both stay hidden and the row is not asked.
    Game::Match::ChildObject(*this, "TextTierNewHero_722").SetActive(risen && current.UnlockedHeroExists());
    Game::Match::ChildObject(*this, "TextTierKingStats_723").SetActive(risen && current.KingStatusIncreases());
}

void TierUpPopup::SetTierInfo(const Meta::BattleLevelMeta& meta)
{
    const Engine::Color color = Values::Color::GetTierColor(meta.Id);
    auto& name = Game::Match::ChildPart<Engine::UI::Text>(*this, "TextTierName");
    name.SetText(meta.GetTierNameOnly());
    name.Color = color;
    auto& level = Game::Match::ChildPart<Engine::UI::Text>(*this, "TextTierLevel");
    level.SetText(std::to_string(meta.Level));
    level.Color = color;
    // Both images take the same sprite, which keeps the effect on the same tier as the badge.
    const std::string sprite = UI::SpritePool::GetTier(meta.Id);
    Game::Match::ChildPart<Engine::UI::Image>(*this, "TierUpBadge/TierBadgeImage").Sprite = sprite;
    Game::Match::ChildPart<Engine::UI::Image>(*this, "TierUpBadge/TierBadgeImageEffect").Sprite = sprite;
}

void TierUpBadge::OnAnimationEvent(std::string_view name)
{
    // The name has to match the event in the badge's animation exactly; other events are ignored.
    if (name != "TierChange") {
        return;
    }
    // The popup is looked up at each event, and a badge with no such popup above it does nothing.
    if (auto* popup = GetGameObject().GetComponentInParent<TierUpPopup>()) {
        popup->TierChange();
    }
}

} // namespace Screens

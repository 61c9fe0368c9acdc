/*
 * Fills and opens the popup for a newly unlocked hero. Set plays the sound, turns the popup on,
 * writes the hero's data into named children and borrows a figure from the object pool.
 * WhenDisabled hands back the first figure under the holder, so a hide has to come between two
 * calls of Set.
 */
#include "game/screens/announcements/CharacterUnlockPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/deck/StarView.h"
#include "game/match/ChildPart.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/SkillRepository.h"
#include "game/screens/announcements/StatLabels.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Screens {

namespace {

constexpr std::string_view FigureHolder = "Character";

} // namespace

void CharacterUnlockPopup::Set(int characterId)
{
    _characterId = characterId;
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::CharacterUnlock);
    }
    SetOn(true);
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(characterId);
    Game::Match::ChildPart<Game::Battle::StarView>(*this, "Stat/Grade")
        .SetStar(Meta::SkillRepository::GetNeedStarOfCharacter(characterId));
    if (UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld())) {
        // The figure goes under the holder, which is where WhenDisabled looks for it.
        Engine::GameObject& holder = Game::Match::ChildObject(*this, FigureHolder);
        Engine::GameObject& figure = pool->GetUICharacter(characterId, &holder);
        // A figure without an animator simply stands there, with no unlock animation.
        if (auto* animator = figure.GetComponent<Engine::Animator>()) {
            animator->SetTrigger("Unlocked");
        }
    } else {
        spdlog::warn("no object pool in this scene: the unlock popup shows no figure");
    }
    // Attack comes before hit points, as in StatLabels below: 50 and 300 are written as 50 above
    // 300, each beside its label.
    Game::Match::ChildPart<Engine::UI::Text>(*this, "Stat/TextStat").SetText(fmt::format("{}\n{}", row.Attack, row.Hp));
    Game::Match::ChildPart<Engine::UI::Text>(*this, "Stat/TextLabels").SetText(StatLabels());
    Game::Match::ChildPart<Engine::UI::Text>(*this, "Skill/TextSkill").SetText(row.GetDescription());
    Game::Match::ChildPart<Engine::UI::Text>(*this, "TextName").SetText(row.GetName());
    Game::Match::ChildPart<Engine::UI::Image>(*this, "ImageClass").Sprite = UI::SpritePool::GetClass(characterId);
}

void CharacterUnlockPopup::WhenDisabled()
{
    PopupHandleCloseAction::WhenDisabled();
    Engine::GameObject& holder = Game::Match::ChildObject(*this, FigureHolder);
    UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld());
    // The holder is empty when Set found no pool or was not called; then there is nothing to hand
    // back.
    if (pool != nullptr && holder.GetChildCount() > 0) {
        pool->UICharacterUseDone(holder.GetChild(0));
    }
}

} // namespace Screens

/*
 * Runs one reusable card of the summon row from entry, through merges, to being tapped or closed.
 * The row binds the card once, then Set restarts it for each hero, and the card leaves by UseDeck,
 * MergeToOtherDeck or Close. The logical grade changes at once while the picture follows through
 * delayed routines, so the two can differ for a moment. Position changes are tweens on the one
 * rect, and each new move kills the previous one first.
 */
#include "game/battle/deck/SummonDeckView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "game/battle/deck/DeckPosSetter.h"
#include "game/battle/deck/DeckSummonListView.h"
#include "game/battle/deck/StarView.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/meta/SkillRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/GameRule.h"

#include <string>

namespace Game::Battle {

namespace {

constexpr int ThreeStarFirstTrait = 15;
// The skill mark: not yet reachable, reached.
const Engine::Color SkillLocked { 0.45f, 0.45f, 0.5f, 1.0f };
const Engine::Color SkillReady { 1.0f, 0.82f, 0.3f, 1.0f };

template <typename T> T* Part(Engine::GameObject& card, std::string_view name)
{
    return card.FindRequired(name).GetComponent<T>();
}

} // namespace

// The lookups come before ResetLook, which writes to several of the parts found here. The card
// ends inactive and stays so until Set.
void SummonDeckView::Awake()
{
    Engine::GameObject& card = GetGameObject();
    _button = card.GetComponent<Engine::UI::Button>();
    _fade = card.GetComponent<Engine::UI::CanvasGroup>();
    _rect = card.GetComponent<Engine::UI::RectTransform>();
    _shine = card.GetComponent<Engine::UI::ShineEffect>();
    _background = card.GetComponent<Engine::UI::Image>();
    _class = Part<Engine::UI::Image>(card, "ImageClass");
    _classBg = Part<Engine::UI::Image>(card, "ImageClassBg");
    _canSkill = Part<Engine::UI::Image>(card, "ImageCanSkill");
    _level = Part<Engine::UI::Text>(card, "TextLevel");
    _needStarText = Part<Engine::UI::Text>(card, "ImageCanSkill/TextNeedStar");
    _character = Part<Engine::UI::Image>(card, "ImageCharacter");
    _stars = Part<StarView>(card, "Star");
    _grade2 = &card.FindRequired("Grade2");
    _grade3 = &card.FindRequired("Grade3");
    _mergeEffect = Part<Engine::UI::Image>(card, "MergeEffect");
    _posParticle = &card.FindRequired("PosParticle");
    _button->OnClick.Add([this] { UseDeck(); });
    ResetLook();
    card.SetActive(false);
}

void SummonDeckView::Bind(DeckSummonListView& row, const DeckPosSetter& poses)
{
    _row = &row;
    _poses = &poses;
}

// Needs Bind first, because the start and slot positions come from _poses. SetStar comes last: it
// compares against _needStar and may replace the portrait and badge colour set above it.
void SummonDeckView::Set(int character, bool threeStarFirst, int slot)
{
    // Old routines and tweens go before the look is reset; a leftover rise from UseDeck would
    // otherwise keep moving y after it was put back to 0.
    StopAllRoutines();
    GetWorld().GetSystem<Engine::Tweens>().Kill(*_rect);
    ResetLook();
    GetGameObject().SetActive(true);
    _inUse = true;
    _button->SetInteractable(true);
    _characterId = character;
    _character->Sprite = UI::SpritePool::GetCharacter(character);
    _class->Sprite = UI::SpritePool::GetClass(character);
    _classBg->Sprite = UI::AccessibilityOptions::Of(GetWorld()).ColourBlind() ? UI::SpritePool::GetClassShape(character)
                                                                              : UI::SpritePool::GetClassFlag(character);
    _background->Sprite = UI::SpritePool::GetClassDeck(character);
    _level->SetText("Lv." + std::to_string(Save::UserDB::Hero().GetLevel(character)));
    _needStar = Meta::SkillRepository::GetNeedStarOfCharacter(character);
    _needStarText->SetText(std::to_string(_needStar));
    _canSkill->Color = SkillLocked;

    _rect->AnchoredPosition.x = _poses->StartPos();
    SlideTo(_poses->GetDeckPos(slot));
    // The first card gets the top grade only if the player also has the trait at level 1 or
    // higher; otherwise it starts with one star.
    const bool threeStars = threeStarFirst && Save::UserDB::TraitPoint().GetLevel(ThreeStarFirstTrait) > 0;
    SetStar(threeStars ? Values::GameRule::maxStar : 1);
}

// Merging needs the same hero and a total within maxStar. If maxStar is 3, a 1-star card can join
// a 2-star one, but two 2-star cards stay apart.
bool SummonDeckView::CanAdd(int add, int srcStar) const
{
    if (srcStar + _star > Values::GameRule::maxStar) {
        return false;
    }
    return add == _characterId;
}

// _star rises immediately, so a further CanAdd or a tap during the delay already counts the new
// stars. The routine carries its own total: a card going 1 to 2 and soon after to 3 shows each
// grade in turn.
void SummonDeckView::MergeWithOtherDeck(int addStar)
{
    _star += addStar;
    StartRoutine(ShowStarLater(_star));
}

Engine::Routine SummonDeckView::ShowStarLater(int star)
{
    co_await Wait(MergeStarDelay);
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(star >= 3 ? UI::EffectSound::MergeThreeStar : UI::EffectSound::MergeTwoStar);
    }
    SetStar(star);
}

// Clearing _inUse makes UseDeck ignore this card while it is still visible. The target is where
// dest stands at this moment, and the slide does not follow dest if it moves on.
void SummonDeckView::MergeToOtherDeck(const SummonDeckView& dest)
{
    StopAllRoutines();
    StopShine();
    _button->SetInteractable(false);
    _inUse = false;
    GetWorld().GetSystem<Engine::Tweens>().Kill(*_rect);
    SlideTo(dest.GetX());
    StartRoutine(MergeAnimation());
}

// The burst comes at 0.3 s and the card hides 0.2 s later, at 0.5 s, which is also the length of
// the slide into the other card.
Engine::Routine SummonDeckView::MergeAnimation()
{
    co_await Wait(MergeEffectAt);
    ShowMergeEffect();
    co_await Wait(MergeAnimationSeconds - MergeEffectAt);
    AfterMergeAnimationDone();
}

// Without stayPosition the card jumps to the start position first, so it enters the row like a new
// one.
void SummonDeckView::MoveToIdx(bool stayPosition, int idx)
{
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    tweens.Kill(*_rect);
    if (!stayPosition) {
        _rect->AnchoredPosition.x = _poses->StartPos();
    }
    SlideTo(_poses->GetDeckPos(idx));
}

// Only the particle is handed back here; the rest of the look waits for the ResetLook in the next
// Set.
void SummonDeckView::Close()
{
    StopAllRoutines();
    GetWorld().GetSystem<Engine::Tweens>().Kill(*_rect);
    ReturnThirdGradeEffect();
    _inUse = false;
    GetGameObject().SetActive(false);
}

// _inUse drops before the row is called, so a second tap does nothing. The hero id and _star are
// still intact for Summon, since ResetLook runs only when the use animation ends.
void SummonDeckView::UseDeck()
{
    if (!_inUse || _row == nullptr) {
        return;
    }
    // A merge's stars still on the way arrive with the hero, not on the hidden card.
    StopAllRoutines();
    StopShine();
    _inUse = false;
    _row->RemoveDeck(*this);
    _button->SetInteractable(false);
    // The card flies up and fades out.
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    // Ends any slide along the row, so the card rises from where it stands.
    tweens.Kill(*_rect);
    tweens.To(*_rect, _rect->AnchoredPosition.y, _rect->AnchoredPosition.y + 80.0f, UseAnimationSeconds,
        [rect = _rect](float y) { rect->AnchoredPosition.y = y; });
    if (_fade != nullptr) {
        tweens.Fade(*_fade, 0.0f, UseAnimationSeconds);
    }
    // Must start after the StopAllRoutines above, which would otherwise cancel it and leave the
    // card active.
    StartRoutine(UseAnimation());
    _row->Summon(_characterId, _star);
}

Engine::Routine SummonDeckView::UseAnimation()
{
    co_await Wait(UseAnimationSeconds);
    AfterUseAnimationDone();
}

// Draws a grade and makes it the logical one. Set calls it directly, and a merge reaches it
// through ShowStarLater.
void SummonDeckView::SetStar(int star)
{
    _star = star;
    _stars->SetStar(star);
    if (star == _needStar) {
        _showsSkill = true;
        _character->Sprite = UI::SpritePool::GetCharacterSkill(_characterId);
        // The repeating sweep is left out for a player who asked for less flashing;
        // the skill picture and the ready badge still say it.
        if (_shine != nullptr && !UI::AccessibilityOptions::Of(GetWorld()).ReducedMotion()) {
            _shine->Play();
        }
        _canSkill->Color = SkillReady;
    }
    // The grade marks add up: none at 1 star, Grade2 at 2, both at 3.
    _grade2->SetActive(star > 1);
    _grade3->SetActive(star > 2);
    // The held reference keeps a repeated call at 3 stars from spawning a second effect.
    if (star > 2 && _thirdGradeEffect.Get() == nullptr) {
        if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
            _thirdGradeEffect = Engine::Ref<Engine::GameObject>(
                &spawner->Spawn(Meta::ParticleType::SummonDeckThirdGrade, *_posParticle));
        }
    }
}

int SummonDeckView::ShownStar() const
{
    return _stars->Shown();
}

float SummonDeckView::GetX() const
{
    return _rect->AnchoredPosition.x;
}

void SummonDeckView::AfterUseAnimationDone()
{
    ResetLook();
    GetGameObject().SetActive(false);
}

// The glow stays at this strength until ResetLook puts its alpha back to 0.
void SummonDeckView::ShowMergeEffect()
{
    if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
        spawner->Spawn(Meta::ParticleType::SummonDeckMerged, *_posParticle);
    }
    // The white-out of a merge, a soft glow for a player who asked for less flashing.
    _mergeEffect->Color.a = UI::AccessibilityOptions::Of(GetWorld()).ReducedMotion() ? 0.25f : 0.8f;
}

void SummonDeckView::AfterMergeAnimationDone()
{
    ResetLook();
    GetGameObject().SetActive(false);
}

// The scale returns to 1 even on a card without a shine component.
void SummonDeckView::StopShine()
{
    if (_shine != nullptr) {
        _shine->Stop();
    }
    GetGameObject().GetTransform().SetLocalScale({ 1.0f, 1.0f });
}

// Leaves x, the sprites and _inUse alone. _star becomes 1 without redrawing the star row, which
// waits for the next SetStar.
void SummonDeckView::ResetLook()
{
    StopShine();
    ReturnThirdGradeEffect();
    if (_fade != nullptr) {
        _fade->Alpha = 1.0f;
    }
    _mergeEffect->Color.a = 0.0f;
    _rect->AnchoredPosition.y = 0.0f;
    _showsSkill = false;
    _star = 1;
    _grade2->SetActive(false);
    _grade3->SetActive(false);
}

// Does not stop a slide already running, so callers kill the rect's tweens first.
void SummonDeckView::SlideTo(float x)
{
    GetWorld().GetSystem<Engine::Tweens>().AnchorMoveX(*_rect, x, MoveSeconds).SetEase(Engine::Ease::OutQuart);
}

// The reference is cleared before the effect is returned, so calling this again returns nothing
// twice.
void SummonDeckView::ReturnThirdGradeEffect()
{
    Engine::GameObject* effect = _thirdGradeEffect.Get();
    _thirdGradeEffect = {};
    if (effect == nullptr) {
        return;
    }
    if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
        spawner->StopParticleAndTurnBack(Meta::ParticleType::SummonDeckThirdGrade, *effect);
    }
}

} // namespace Game::Battle

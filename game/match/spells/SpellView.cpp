/*
 * Decides once which spell controls the panel gets and hands out its button. Awake, Button and
 * SetDraws all go through SetUp, so whichever comes first makes the decision and the others find
 * it made.
 */
#include "game/match/spells/SpellView.h"

#include "engine/core/GameObject.h"
#include "game/match/spells/ASpellSetter.h"
#include "game/match/spells/SpellUseButton.h"
#include "game/match/spells/TwoSpellSetter.h"
#include "game/save/UserDB.h"

namespace Game::Match {

void SpellView::StartButton(Engine::GameObject* spellView)
{
    SpellView* view = spellView == nullptr ? nullptr : spellView->GetComponent<SpellView>();
    if (SpellUseButton* button = view == nullptr ? nullptr : view->Button()) {
        button->StartGame();
    }
}

void SpellView::Awake()
{
    SetUp();
}

SpellUseButton* SpellView::Button()
{
    SetUp();
    return _button;
}

void SpellView::SetUp()
{
    if (_isSet) {
        return;
    }
    // Set before the early return below, so a panel hidden for want of a spell is settled too and
    // _button stays null.
    _isSet = true;
    const Save::TraitPointRepository& traits = Save::UserDB::TraitPoint();
    if (traits.GetASpell() == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    _button = &GetGameObject().AddComponent<SpellUseButton>();
    // The trait alone is not enough: without two spells to cast, the single setter is used.
    if (traits.GetLevel(TwoSpellsTrait) > 0 && traits.HaveTwoSpell()) {
        _button->SetSpellSetter(GetGameObject().AddComponent<TwoSpellSetter>());
    } else {
        _button->SetSpellSetter(GetGameObject().AddComponent<ASpellSetter>());
    }
}

void SpellView::SetDraws(IMatchDraws* draws)
{
    SetUp();
    // SetUp adds at most one of the two setters, so the other lookup finds null.
    if (auto* one = GetGameObject().GetComponent<ASpellSetter>()) {
        one->SetDraws(draws);
    }
    if (auto* two = GetGameObject().GetComponent<TwoSpellSetter>()) {
        two->SetDraws(draws);
    }
}

} // namespace Game::Match

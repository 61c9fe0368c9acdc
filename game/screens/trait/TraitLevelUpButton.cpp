/*
 * Drives the button that raises the described trait by one level. Set stores the record, and
 * Redraw turns its state into the enabled flag and the label, again on every Trait or TraitPoint
 * notification. A press then either levels up through the user database and plays the effects, or
 * explains why it was refused.
 */
#include "game/screens/trait/TraitLevelUpButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/TraitPointData.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

namespace {

constexpr int MaxTextId = 36;
constexpr int LearnTextId = 402;
constexpr int UnlocksAtTextId = 401;
constexpr int NoPointTextId = 6013;
constexpr int MaxLevelTextId = 6002;
constexpr int GroupTakenTextId = 6011;
constexpr std::string_view EffectAnchor = "Icon";

} // namespace

void TraitLevelUpButton::Set(Save::TraitPointData& trait)
{
    _trait = &trait;
    Watch();
    Redraw();
}

// Clears first, so that calling it from both Set and WhenEnabled never leaves an earlier trait
// watched or the same one watched twice.
void TraitLevelUpButton::Watch()
{
    _watch.Clear();
    if (_trait != nullptr) {
        _watch.Watch(*_trait);
        // The shared point data is watched too, since whether this trait can level up may change
        // without its own record changing.
        _watch.Watch(Save::UserDB::TraitPoint().Get());
    }
}

void TraitLevelUpButton::WhenEnabled()
{
    if (_trait != nullptr) {
        Watch();
        Redraw();
    }
}

void TraitLevelUpButton::WhenDisabled()
{
    ColorChangedButtonSetter::WhenDisabled();
    _watch.Clear();
}

void TraitLevelUpButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Trait || type == Save::ObserverType::TraitPoint) {
        Redraw();
    }
}

void TraitLevelUpButton::Redraw()
{
    SetButtonEnable(_trait->IsOpened() && _trait->CanLevelUp());
    if (auto* label = GetGameObject().GetComponentInChildren<Engine::UI::Text>(true)) {
        label->SetText(Meta::StringRepository::Get(_trait->IsMaxLevel() ? MaxTextId : LearnTextId));
    }
}

void TraitLevelUpButton::OnButtonClicked()
{
    // A press can arrive before Set has supplied a trait.
    if (_trait == nullptr) {
        return;
    }
    if (!IsEnable) {
        ExplainRefusal();
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::TraitLevelUp);
    }
    Save::UserDB::TraitPoint().LevelUp(_trait->Id());
    PlayLevelUpEffect();
}

void TraitLevelUpButton::PlayLevelUpEffect()
{
    Game::Battle::ParticleSpawner* particles = Game::Battle::ParticleSpawner::Instance(GetWorld());
    if (particles == nullptr) {
        return;
    }
    // Over the described trait's icon when the button sits in the description.
    Engine::GameObject* parent = GetGameObject().GetParent();
    // The anchor is searched for under the button's parent; with no parent or no such child, the
    // burst plays over the button itself.
    Engine::GameObject* icon = parent == nullptr ? nullptr : parent->Find(EffectAnchor);
    particles->SpawnAboveUI(Meta::ParticleType::TraitEnabledStart, icon != nullptr ? *icon : GetGameObject());
}

// Needs a non-null _trait, which OnButtonClicked has checked. The closed group is reported first,
// so the reason codes are only consulted for an opened trait.
void TraitLevelUpButton::ExplainRefusal() const
{
    if (!_trait->IsOpened()) {
        UI::MessageOpener::OpenError(GetWorld(),
            Meta::StringRepository::GetWithFormat(
                UnlocksAtTextId, Meta::TraitRepository::Get(_trait->Id()).StartLevel));
        return;
    }
    // Code 0 means no point is left and 1 means the top level is reached; any other value gets the
    // group message.
    switch (_trait->ReasonOfCannnotLevelUp()) {
    case 0:
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(NoPointTextId));
        break;
    case 1:
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(MaxLevelTextId));
        break;
    default:
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(GroupTakenTextId));
        break;
    }
}

} // namespace Screens

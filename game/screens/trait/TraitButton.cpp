/*
 * Draws one trait's icon, lock and level from the save and opens its description when pressed. Set
 * binds the button to a trait, starts the watch and draws; later notifications redraw, and
 * enabling restores the watch that disabling cleared. Each button watches only its own trait's
 * data.
 */
#include "game/screens/trait/TraitButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/save/TraitPointData.h"
#include "game/save/UserDB.h"
#include "game/screens/trait/TraitDescriptionView.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/values/Color.h"
#include "game/values/Path.h"

namespace Screens {

namespace {

constexpr int LevelPrefixTextId = 23;
// The trait the screen opens with.
constexpr int FirstTraitId = 1;

TraitDescriptionView* DescriptionOf(Engine::World& world)
{
    // The view maker is asked for only if it already exists; otherwise callers get null and leave
    // the description alone.
    if (!UI::ViewMaker::Exists(world)) {
        return nullptr;
    }
    return UI::ViewMaker::Instance(world).GetView<TraitDescriptionView>(Values::Path::traitDescription);
}

} // namespace

void TraitButton::Set(const Meta::TraitMeta& trait)
{
    _traitId = trait.Id;
    GetGameObject().FindRequired("ImageActive").SetActive(false);
    GetGameObject().FindRequired("Icon").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetTrait(_traitId);
    Watch();
    Redraw();
    // The first trait presses itself so that the screen opens with a description. The null check
    // avoids this when no description view is available.
    if (_traitId == FirstTraitId && DescriptionOf(GetWorld()) != nullptr) {
        OnButtonClicked();
    }
}

void TraitButton::Watch()
{
    // Both Set and WhenEnabled come through here, so clearing first keeps the same trait from
    // being watched twice.
    _watch.Clear();
    if (_traitId >= 0) {
        _watch.Watch(Save::UserDB::TraitPoint().Get(_traitId));
    }
}

void TraitButton::WhenEnabled()
{
    if (_traitId >= 0) {
        Watch();
        Redraw();
    }
}

void TraitButton::WhenDisabled()
{
    ButtonSetter::WhenDisabled();
    _watch.Clear();
}

void TraitButton::UpdateStatus(Save::ObserverType)
{
    Redraw();
}

void TraitButton::Redraw()
{
    const Save::TraitPointData& trait = Save::UserDB::TraitPoint().Get(_traitId);
    Engine::GameObject& self = GetGameObject();
    _isOpened = trait.IsOpened();
    // The lock and the text colour follow the level, while the grey icon and the text itself
    // follow IsOpened. An opened trait at level 0 thus has a coloured icon and a level text in the
    // locked colour, with the lock still showing.
    self.FindRequired("Locked").SetActive(trait.Level() == 0);
    self.FindRequired("Icon").GetComponent<Engine::UI::Image>()->SetGreyScale(_isOpened ? 0.0f : 1.0f);
    auto& level = *self.FindRequired("TextLevel").GetComponent<Engine::UI::Text>();
    level.Color = trait.Level() > 0 ? Engine::Color::White() : Values::Color::locked;
    level.SetText(_isOpened
            ? Meta::StringRepository::GetWithSuffix(LevelPrefixTextId, " " + std::to_string(trait.Level()))
            : std::string());
}

void TraitButton::Deselect()
{
    GetGameObject().FindRequired("ImageActive").SetActive(false);
}

void TraitButton::OnButtonClicked()
{
    TraitDescriptionView* description = DescriptionOf(GetWorld());
    if (description == nullptr || _traitId < 0) {
        return;
    }
    // The button passes itself along with the id. Its highlight is switched on afterwards, so it
    // stays on even if that call deselects this same button.
    description->Set(_traitId, this);
    GetGameObject().FindRequired("ImageActive").SetActive(true);
}

} // namespace Screens

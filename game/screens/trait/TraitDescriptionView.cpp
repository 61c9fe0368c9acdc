/*
 * Fills the description panel for one selected trait and keeps it current. Set picks the save
 * record, watches it, writes what depends only on the trait's identity and passes the record to
 * the level-up button. Redraw writes what follows the level, and it alone runs on later Trait
 * notifications.
 */
#include "game/screens/trait/TraitDescriptionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/save/TraitPointData.h"
#include "game/save/UserDB.h"
#include "game/screens/trait/TraitButton.h"
#include "game/screens/trait/TraitLevelTable.h"
#include "game/screens/trait/TraitLevelUpButton.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/values/Path.h"

namespace Screens {

namespace {

constexpr int LockedTextId = 221;

} // namespace

void TraitDescriptionView::Awake()
{
    if (UI::ViewMaker::Exists(GetWorld())) {
        UI::ViewMaker::Instance(GetWorld()).SaveView(Values::Path::traitDescription, *this);
    }
    View::Awake();
    SetOn(false);
}

void TraitDescriptionView::Set(int traitId, TraitButton* connection)
{
    // Choosing the button that is already connected must not remove its own highlight, so only a
    // different one is deselected.
    if (TraitButton* previous = _connection.Get(); previous != nullptr && previous != connection) {
        previous->Deselect();
    }
    _connection = connection;
    _watch.Clear();
    SetOn(false);
    SetOn(true);
    _traitPoint = &Save::UserDB::TraitPoint().Get(traitId);
    _watch.Watch(*_traitPoint);
    const Meta::TraitMeta& meta = Meta::TraitRepository::Get(traitId);
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("TextName").GetComponent<Engine::UI::Text>()->SetText(meta.GetName());
    self.FindRequired("Icon").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetTrait(traitId);
    if (auto* button = self.FindRequired("ButtonLevelUp").GetComponent<TraitLevelUpButton>()) {
        button->Set(*_traitPoint);
    }
    Redraw();
}

// Before the first Set there is no record and nothing is drawn. Afterwards this renews the watch
// that WhenDisabled dropped, and redraws to catch changes made in between.
void TraitDescriptionView::WhenEnabled()
{
    if (_traitPoint != nullptr) {
        _watch.Watch(*_traitPoint);
        Redraw();
    }
}

void TraitDescriptionView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void TraitDescriptionView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Trait) {
        Redraw();
    }
}

// Needs a non-null _traitPoint: Set assigns it first, WhenEnabled tests it, and the watch is only
// attached to that same record.
void TraitDescriptionView::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    const Save::TraitPointData& trait = *_traitPoint;
    const Meta::TraitMeta& meta = Meta::TraitRepository::Get(trait.Id());
    self.FindRequired("Level/TextLevel")
        .GetComponent<Engine::UI::Text>()
        ->SetText(trait.IsOpened() ? std::to_string(trait.Level()) : Meta::StringRepository::Get(LockedTextId));
    self.FindRequired("TextDescription").GetComponent<Engine::UI::Text>()->SetText(meta.GetDescription(trait.Level()));
    // Looked up with Find, not FindRequired, so a layout without a level table still works.
    if (Engine::GameObject* table = self.Find("TextLevels")) {
        table->GetComponent<Engine::UI::Text>()->SetText(TraitLevelTable(meta, trait.Level()));
    }
}

} // namespace Screens

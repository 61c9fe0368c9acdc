/*
 * Builds the column of trait groups once and afterwards only refreshes it. The first showing with
 * a loaded save makes one view per start level and hands it that level; later showings redraw the
 * views if the account level differs from the remembered one.
 */
#include "game/screens/trait/TraitList.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/trait/TraitView.h"

#include <fmt/format.h>

namespace Screens {

void TraitList::MakeList()
{
    // Leaving here keeps _views empty, so a later showing still builds the list.
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    const int level = Save::UserDB::Level().GetLevel();
    if (_views.empty()) {
        float top = 0.0f;
        for (int startLevel : Meta::TraitRepository::GetStartLevels()) {
            const std::size_t size = Meta::TraitRepository::GetInLevel(startLevel).size();
            // The group's size picks the template: three traits need "TraitView3".
            Engine::GameObject& made = GetWorld().Instantiate(fmt::format("TraitView{}", size), &GetGameObject());
            auto* view = made.GetComponent<TraitView>();
            if (view == nullptr) {
                Engine::Fatal("template '{}' carries no TraitView", made.GetName());
            }
            if (auto* rect = made.GetComponent<Engine::UI::RectTransform>()) {
                rect->AnchorMin = { 0.5f, 1.0f };
                rect->AnchorMax = { 0.5f, 1.0f };
                rect->Pivot = { 0.5f, 1.0f };
                // Heights of 200 and 150 put the first three views at 0, -200 and -350.
                rect->AnchoredPosition = { 0.0f, -top };
                top += rect->SizeDelta.y;
            }
            view->SetLevel(startLevel);
            _views.emplace_back(view);
        }
    } else if (level != _prevLevel) {
        for (TraitView* view : Views()) {
            view->Redraw();
        }
    }
    _prevLevel = level;
}

// Skips views that no longer exist.
std::vector<TraitView*> TraitList::Views() const
{
    std::vector<TraitView*> views;
    for (const auto& view : _views) {
        if (TraitView* live = view.Get()) {
            views.push_back(live);
        }
    }
    return views;
}

} // namespace Screens

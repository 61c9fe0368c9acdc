/*
 * Fills a fixed set of child views from the saved offers, adds one locked slot if a further level
 * opens one, and hides the rest. Enabling builds the list, ShopAdd rebuilds it if the visible
 * count no longer fits, and ShopRefresh runs a routine that fades out, rebuilds and fades in. Both
 * halves of that routine measure from the recorded home positions, so these must be taken before
 * anything moves.
 */
#include "game/screens/shop/ShopGemstoneListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/save/ConditionChecker.h"
#include "game/save/ShopData.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ShopGemstoneView.h"

#include <algorithm>

namespace Screens {

// Inactive children are included, because MakeList hides spare views and must be able to find them
// again later.
std::vector<ShopGemstoneView*> ShopGemstoneListView::Views() const
{
    return GetGameObject().GetComponentsInChildren<ShopGemstoneView>(true);
}

int ShopGemstoneListView::ShownCount() const
{
    const std::vector<ShopGemstoneView*> views = Views();
    return static_cast<int>(std::count_if(
        views.begin(), views.end(), [](ShopGemstoneView* view) { return view->GetGameObject().IsActiveSelf(); }));
}

// Up to three views are 0.1 s apart; from four on the waits share 0.3 s in total, so six views are
// 0.05 s apart.
double ShopGemstoneListView::RefreshInterval(int viewCount)
{
    return viewCount < 4 ? 0.1 : 0.3 / viewCount;
}

void ShopGemstoneListView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    _watch.Watch(Save::UserDB::Currency().Get());
    RememberHomes();
    MakeList(Save::ConditionChecker::Instance().Check(Save::ConditionType::ShopGemstone, true));
}

void ShopGemstoneListView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void ShopGemstoneListView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ShopAdd) {
        MakeList(false);
    } else if (type == Save::ObserverType::ShopRefresh) {
        // A refresh still running is stopped first, otherwise two routines would move and fade the
        // same views.
        StopAllRoutines();
        StartRoutine(PlayRefresh());
    }
}

void ShopGemstoneListView::MakeList(bool force)
{
    const auto& shop = Save::UserDB::Currency().Get().Shop();
    const int offers = static_cast<int>(shop.Size());
    const int nextLevel = Save::UserDB::Level().GetNextShopSlotLevel();
    const int shown = ShownCount();
    // Without force, a list whose visible count already fits is left alone. With 4 offers that
    // means 5 views, the last being the locked slot, or 4 views when nextLevel is -1, meaning no
    // further slot.
    if (!force && (shown == offers + 1 || (shown == offers && nextLevel == -1))) {
        return;
    }
    const std::vector<ShopGemstoneView*> views = Views();
    std::size_t index = 0;
    // Offers take the views in key order; offers beyond the number of child views are not shown.
    for (const int key : shop.Keys()) {
        if (index < views.size()) {
            views[index++]->Set(*shop.Find(key));
        }
    }
    if (nextLevel != -1 && index < views.size()) {
        views[index++]->SetLocked(nextLevel);
    }
    for (; index < views.size(); ++index) {
        views[index]->GetGameObject().SetActive(false);
    }
}

void ShopGemstoneListView::RememberHomes()
{
    // Positions are taken once only. Reading them again after an interrupted refresh would record
    // displaced views as their homes.
    if (!_homes.empty()) {
        return;
    }
    for (ShopGemstoneView* view : Views()) {
        const auto* rect = view->GetComponent<Engine::UI::RectTransform>();
        _homes.push_back(rect != nullptr ? rect->AnchoredPosition : Engine::Vec2 {});
    }
}

// Out one by one (down and transparent), the new offers drawn, then in one by one to
// their own places, so an interrupted refresh leaves nothing out of line.
Engine::Routine ShopGemstoneListView::PlayRefresh()
{
    RememberHomes();
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    const std::vector<ShopGemstoneView*> views = Views();
    const int count = ShownCount();
    const double interval = RefreshInterval(count);
    // The fade follows from the whole stagger less 0.1 s, kept between 0.05 and 0.3. One view
    // gives 0.1 * 1 - 0.1 = 0, raised to 0.05; three give 0.2, and so do six (0.05 * 6 - 0.1).
    const double fade = std::max(0.05, std::min(0.3, interval * count - 0.1));
    const Engine::Vec2 down { 0.0f, FadeDistance };
    for (std::size_t i = 0; i < views.size() && i < _homes.size(); ++i) {
        auto* rect = views[i]->GetComponent<Engine::UI::RectTransform>();
        auto* group = views[i]->GetComponent<Engine::UI::CanvasGroup>();
        // Hidden views are skipped before the wait, so they leave no gap in the stagger.
        if (rect == nullptr || group == nullptr || !views[i]->GetGameObject().IsActiveSelf()) {
            continue;
        }
        // Tweens left over from an interrupted refresh are ended here, so that they do not compete
        // with the new ones.
        tweens.Kill(*rect);
        tweens.Kill(*group);
        tweens.Fade(*group, 0.0f, fade).SetEase(Engine::Ease::OutSine);
        tweens.AnchorMove(*rect, _homes[i] - down, fade).SetEase(Engine::Ease::OutSine);
        co_await Wait(interval);
    }
    // The last view has only just started its fade, so its full length is waited out before the
    // contents change.
    co_await Wait(fade);
    MakeList(true);
    co_await Wait(0.1);
    for (std::size_t i = 0; i < views.size() && i < _homes.size(); ++i) {
        auto* rect = views[i]->GetComponent<Engine::UI::RectTransform>();
        auto* group = views[i]->GetComponent<Engine::UI::CanvasGroup>();
        if (rect == nullptr || group == nullptr || !views[i]->GetGameObject().IsActiveSelf()) {
            continue;
        }
        tweens.Kill(*rect);
        tweens.Kill(*group);
        // The start position is set outright because MakeList may have activated a view that took
        // no part in the fade-out and still stands at its home.
        rect->AnchoredPosition = _homes[i] - down;
        tweens.Fade(*group, 1.0f, fade).SetEase(Engine::Ease::OutSine);
        tweens.AnchorMove(*rect, _homes[i], fade).SetEase(Engine::Ease::OutSine);
        co_await Wait(interval);
    }
}

} // namespace Screens

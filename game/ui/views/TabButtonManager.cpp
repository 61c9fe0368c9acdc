/*
 * Collects the tabs below it and keeps them exclusive, and can press one of them when the popup is
 * shown.
 */
#include "game/ui/views/TabButtonManager.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/ui/views/TabButton.h"

namespace UI {

void TabButtonManager::Awake()
{
    // The tabs are below this manager, so they never outlive it.
    _tabs = GetGameObject().GetComponentsInChildren<TabButton>(true);
    for (TabButton* tab : _tabs) {
        tab->SetManager(this);
    }
    View::Awake();
}

void TabButtonManager::WhenTabOn(TabButton& tab)
{
    for (TabButton* other : _tabs) {
        if (other != &tab) {
            other->SetTab(false);
        }
    }
}

void TabButtonManager::SetFixedTab(int index)
{
    // The tabs are known only after Awake, so an earlier call is fatal for every index.
    if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size()) {
        Engine::Fatal("'{}' has no tab {}", GetGameObject().GetName(), index);
    }
    _fixedTab = index;
    _hasFixedTab = true;
}

void TabButtonManager::WhenEnabled()
{
    // The first show presses nothing unless a tab was fixed. The index then falls back to 0, so
    // later shows press the first tab; a tab already on ignores the press.
    if (isFixedOpen && (!_isFirst || _hasFixedTab) && !_tabs.empty()) {
        _tabs[static_cast<std::size_t>(_fixedTab)]->ForceClick();
        _fixedTab = 0;
        _hasFixedTab = false;
    }
    _isFirst = false;
}

} // namespace UI

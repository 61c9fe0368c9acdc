#pragma once

#include "game/ui/views/View.h"

#include <vector>

namespace UI {

class TabButton;

// Keeps one tab of its children on. With a fixed open tab, each show after the first
// (or the first, when a tab was fixed for it) presses the fixed tab, then forgets it.
class TabButtonManager : public View {
public:
    bool isFixedOpen = false;

    // Every other tab off.
    void WhenTabOn(TabButton& tab);
    // The tab the next show presses.
    void SetFixedTab(int index);
    const std::vector<TabButton*>& GetTabs() const { return _tabs; }

    void WhenEnabled() override;
    // Finds the tabs below, then the view's hook.
    void Awake() override;

private:
    std::vector<TabButton*> _tabs;
    bool _isFirst = true;
    int _fixedTab = 0;
    bool _hasFixedTab = false;
};

} // namespace UI

#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Engine::UI {
class ScrollList;
}

namespace Screens {

// Every pass step in table order, side by side in the ScrollList on the same object
// ("BattlePassView" cells, no spacing), scrolled to the step being worked on each time
// it shows.
class BattlePassListView final : public UI::View {
public:
    void WhenEnabled() override;
    void Awake() override;

private:
    Engine::Ref<Engine::UI::ScrollList> _scroll;
    std::vector<int> _ids;
};

} // namespace Screens

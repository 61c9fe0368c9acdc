#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Screens {

class TraitView;

// The trait groups, one TraitView per start level, stacked from the top. The views are
// made at the first showing, from the template "TraitView" followed by the group's
// size; later showings redraw them only when the account level moved.
class TraitList final : public UI::View {
public:
    void MakeList();
    std::vector<TraitView*> Views() const;

    void WhenEnabled() override { MakeList(); }

private:
    std::vector<Engine::Ref<TraitView>> _views;
    int _prevLevel = -1;
};

} // namespace Screens

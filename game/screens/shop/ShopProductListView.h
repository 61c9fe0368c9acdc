#pragma once

#include "engine/core/Object.h"
#include "game/meta/Enums.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Engine::UI {
class ScrollList;
}

namespace Screens {

// The products of one catalogue category in table order, scrolled sideways by the
// ScrollList on the same object ("ShopGoldView" or "ShopPackageView" cells).
class ShopProductListView final : public UI::View {
public:
    Meta::ShopCategory Category = Meta::ShopCategory::Gold;

    const std::vector<int>& ProductIds() const { return _ids; }

    void WhenEnabled() override;
    void Awake() override;

private:
    Engine::Ref<Engine::UI::ScrollList> _scroll;
    std::vector<int> _ids;
};

} // namespace Screens

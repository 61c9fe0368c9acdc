#pragma once

#include "game/ui/views/View.h"

namespace Screens {

// One product of the catalogue: its picture, name, what it gives and its buy button.
class ShopProductView final : public UI::View {
public:
    void Set(int productId);
    int ProductId() const { return _productId; }

private:
    int _productId = -1;
};

} // namespace Screens

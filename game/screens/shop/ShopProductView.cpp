/*
 * Fills one product cell from its catalogue row, then hands the id to the buy button, which looks
 * after its own enabled state and press. Set rewrites the picture, texts and button together, so a
 * scroll cell can be given another product at any time.
 */
#include "game/screens/shop/ShopProductView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/InAppProductRepository.h"
#include "game/meta/StringRepository.h"
#include "game/screens/shop/ShopProductBuyButton.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

namespace {

constexpr int WatchAdTextId = 227;
// The local store charges nothing, so the other products read "Buy".
constexpr int BuyTextId = 940;

} // namespace

void ShopProductView::Set(int productId)
{
    _productId = productId;
    const Meta::InAppProductMeta& row = Meta::InAppProductRepository::Get(productId);
    Engine::GameObject& self = GetGameObject();
    // The named children must exist and carry their Image or Text component, since the components
    // are used without a null check.
    self.FindRequired("ImageProduct").GetComponent<Engine::UI::Image>()->Sprite
        = UI::SpritePool::GetShopProduct(productId);
    self.FindRequired("TextName").GetComponent<Engine::UI::Text>()->SetText(Meta::StringRepository::Get(row.StringId));
    self.FindRequired("TextReward").GetComponent<Engine::UI::Text>()->SetText(row.GetRewardCountText());
    Engine::GameObject& button = self.FindRequired("ButtonBuy");
    button.FindRequired("TextCost")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::Get(row.ProductType == Meta::ProductType::Ad ? WatchAdTextId : BuyTextId));
    // The button component is optional: without it the cell still shows the product and its label,
    // but no product id is passed on.
    if (auto* buy = button.GetComponent<ShopProductBuyButton>()) {
        buy->Set(productId);
    }
}

} // namespace Screens

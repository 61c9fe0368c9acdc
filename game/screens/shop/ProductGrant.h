#pragma once

namespace Engine {
class World;
}

namespace Screens {

// The shop's grant of a product other than an advert: the product is granted and
// saved at once, and once the save is written the purchase sound plays and the reward
// popup shows what came. False (nothing granted) when it cannot be acquired now.
bool GrantProduct(Engine::World& world, int productId);

} // namespace Screens

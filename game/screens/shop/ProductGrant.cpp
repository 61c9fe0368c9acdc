#include "game/screens/shop/ProductGrant.h"

#include "engine/core/World.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/InAppProductRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/common/RewardAnnouncement.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

bool GrantProduct(Engine::World& world, int productId)
{
    const Meta::InAppProductMeta* row = Save::UserDB::Buy().GrantProduct(productId, [&world, productId] {
        const Meta::InAppProductMeta& granted = Meta::InAppProductRepository::Get(productId);
        if (UI::SoundManager* sound = UI::SoundManager::Instance(world)) {
            sound->PlayEffect(UI::EffectSound::Buy);
        }
        AnnounceReward(world, UI::PopupType::ShopGetReward, { granted.RewardType, granted.RewardCounts, granted.Id });
    });
    return row != nullptr;
}

} // namespace Screens

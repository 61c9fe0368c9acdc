/*
 * Passes the product to the save layer together with a callback that gives the player the
 * feedback: sound, reward popup and, for the piggy bank, particles. The caller learns at once from
 * the return value whether the grant was accepted.
 */
#include "game/screens/shop/ProductGrant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/InAppProductRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/values/ProductId.h"

namespace Screens {

bool GrantProduct(Engine::World& world, int productId)
{
    // The callback holds the world by reference, so the world must outlive it. The id is captured
    // by value and the row looked up again inside.
    const Meta::InAppProductMeta* row = Save::UserDB::Buy().GrantProduct(productId, [&world, productId] {
        const Meta::InAppProductMeta& granted = Meta::InAppProductRepository::Get(productId);
        if (UI::SoundManager* sound = UI::SoundManager::Instance(world)) {
            sound->PlayEffect(UI::EffectSound::Buy);
        }
        auto* popup = UI::PopupPool::Instance(world).GetPopup<GetRewardPopup>(UI::PopupType::ShopGetReward);
        popup->Set(granted);
        Game::Battle::ParticleSpawner* particles = Game::Battle::ParticleSpawner::Instance(world);
        // The particles are attached to the popup's own "RewardItems" object, so the popup has to
        // be fetched and filled first.
        if (productId == Values::ProductId::piggyBankId && particles != nullptr) {
            particles->SpawnAboveUI(
                Meta::ParticleType::PiggyRewards, popup->GetGameObject().FindRequired("RewardItems"));
        }
    });
    return row != nullptr;
}

} // namespace Screens

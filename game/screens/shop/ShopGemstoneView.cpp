/*
 * Draws one shop slot as an offer or as a locked slot, and handles its press. The view stores only
 * the shop id and the opening level, and looks the offer up in the save at each redraw and press.
 * Set and SetLocked store that state and activate the object; if Awake has not run yet, it does
 * the drawing later. A press must pass the locked, sold and gold checks in that order before
 * anything is bought.
 */
#include "game/screens/shop/ShopGemstoneView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/ShopData.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int SoldTextId = 222;
constexpr int LockedTextId = 221;
constexpr int UnlocksAtTextId = 401;
constexpr int GoldShortTextId = 6004;
constexpr int LockedSlotTextId = 6008;
constexpr int SoldOutTextId = 6009;
// A slot that opens at a later shop level shows the padlock where the hero would be.
constexpr const char* LockSprite = "ui/popup/Lock";

// The path must name an object with a Text component, since the result is dereferenced without a
// check.
Engine::UI::Text& TextAt(Engine::GameObject& root, std::string_view path)
{
    return *root.FindRequired(path).GetComponent<Engine::UI::Text>();
}

// A null result means the shop has no offer under this id; the callers handle it like a locked
// slot.
const Save::ShopData* OfferOf(int shopId)
{
    return Save::UserDB::Currency().Get().Shop().Find(shopId);
}

} // namespace

void ShopGemstoneView::Set(const Save::ShopData& offer)
{
    _shopId = offer.Id();
    // The list reuses its views, so a slot that was locked before must lose its opening level
    // here, or IsLocked would still hold.
    _openLevel = 0;
    GetGameObject().SetActive(true);
    Redraw();
}

void ShopGemstoneView::SetLocked(int openLevel)
{
    // The id is reset so that the view no longer points at an offer it showed earlier.
    _shopId = -1;
    _openLevel = openLevel;
    GetGameObject().SetActive(true);
    Redraw();
}

void ShopGemstoneView::Awake()
{
    ColorChangedButtonSetter::Awake();
    _awake = true;
    // Draws what Set or SetLocked stored before this point. A view that was given neither has id
    // -1 and level 0 and is left as it is.
    if (_shopId >= 0 || IsLocked()) {
        Redraw();
    }
}

void ShopGemstoneView::Redraw()
{
    // Calls before Awake are dropped here without loss, because the fields are already stored and
    // Awake redraws from them.
    if (!_awake) {
        return;
    }
    Engine::GameObject& self = GetGameObject();
    auto& item = *self.FindRequired("ImageItem").GetComponent<Engine::UI::Image>();
    Engine::GameObject& special = self.FindRequired("Special");
    const Save::ShopData* offer = OfferOf(_shopId);
    if (IsLocked() || offer == nullptr) {
        TextAt(self, "TextName").SetText(Meta::StringRepository::GetWithFormat(UnlocksAtTextId, _openLevel));
        TextAt(self, "TextPrice").SetText(Meta::StringRepository::Get(LockedTextId));
        item.Sprite = LockSprite;
        item.Color = Engine::Color::White();
        special.SetActive(false);
        SetButtonEnable(false, true);
        return;
    }
    TextAt(self, "TextName")
        .SetText(fmt::format("{} x {}", Meta::CharacterRepository::GetName(offer->CharacterId()), offer->Count()));
    // The price label doubles as the sold marker: a purchased offer shows the sold text, others
    // the price with thousands separated.
    TextAt(self, "TextPrice")
        .SetText(
            offer->IsPurchased() ? Meta::StringRepository::Get(SoldTextId) : Meta::FormatThousands(offer->Price()));
    item.Sprite = UI::SpritePool::GetCharacter(offer->CharacterId());
    item.Color = Engine::Color::White();
    special.SetActive(offer->IsSpecial());
    SetButtonEnable(!offer->IsPurchased(), offer->IsPurchased());
}

void ShopGemstoneView::OnButtonClicked()
{
    Engine::World& world = GetWorld();
    const Save::ShopData* offer = OfferOf(_shopId);
    if (IsLocked() || offer == nullptr) {
        UI::MessageOpener::OpenError(world, Meta::StringRepository::GetWithFormat(LockedSlotTextId, _openLevel));
        return;
    }
    if (offer->IsPurchased()) {
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(SoldOutTextId));
        return;
    }
    // Gold equal to the price is enough: with a price of 500, 500 passes and 499 gets the error.
    if (Save::UserDB::Currency().GetGold() < offer->Price()) {
        UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(GoldShortTextId));
        return;
    }
    // The offer pointer is used again for the popup below, so the purchase has to leave the
    // offer's entry in the shop.
    Save::UserDB::Currency().BuyStuff(_shopId);
    if (UI::SoundManager* sound = UI::SoundManager::Instance(world)) {
        sound->PlayEffect(UI::EffectSound::Buy);
    }
    // This view does not watch the save itself, so the sold state has to be drawn explicitly after
    // the purchase.
    Redraw();
    UI::PopupPool::Instance(world).GetPopup<GetRewardPopup>(UI::PopupType::ShopGetReward)->Set(*offer);
}

} // namespace Screens

/*
 * Binds component classes to the names that templates use for them. RegisterScreenComponents is
 * the one entry point: it registers some components itself and passes the same registry to a
 * helper for each group of screens. Each registration pairs a C++ type with a string, and Property
 * adds a named setting backed by a member of that type or of its base. The compiler does not tie
 * the string to the class name, so renaming a class leaves its template name alone, while a
 * changed string has to be matched in the templates.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/adverts/AdOfferView.h"
#include "game/screens/adverts/AdRewardPopup.h"
#include "game/screens/adverts/ShowAdButton.h"
#include "game/screens/announcements/AnnouncementComponents.h"
#include "game/screens/console/CheatPopup.h"
#include "game/screens/console/DeveloperChord.h"
#include "game/screens/currency/CurrencyView.h"
#include "game/screens/currency/EnergyView.h"
#include "game/screens/currency/GoldView.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/daily/DailyRewardView.h"
#include "game/screens/hero/DeckChangeButton.h"
#include "game/screens/hero/DeckSelected.h"
#include "game/screens/hero/DeckSlots.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/screens/hero/HeroLevelUpPopup.h"
#include "game/screens/hero/HeroList.h"
#include "game/screens/hero/HeroPopup.h"
#include "game/screens/hero/HeroStatSheet.h"
#include "game/screens/hero/HeroUpgradeButton.h"
#include "game/screens/hero/HeroView.h"
#include "game/screens/lobby/LobbyComponents.h"
#include "game/screens/pass/BattlePassInfoView.h"
#include "game/screens/pass/BattlePassListView.h"
#include "game/screens/pass/BattlePassPopup.h"
#include "game/screens/pass/BattlePassProgressSliderView.h"
#include "game/screens/pass/BattlePassProgressView.h"
#include "game/screens/pass/BattlePassRewardView.h"
#include "game/screens/pass/BattlePassView.h"
#include "game/screens/pass/BuyBattlePassButton.h"
#include "game/screens/pass/GetPassRewardButton.h"
#include "game/screens/piggy/PiggyBankBuyButton.h"
#include "game/screens/piggy/PiggyBankPopup.h"
#include "game/screens/piggy/PiggyBankView.h"
#include "game/screens/profile/ProfilePopup.h"
#include "game/screens/profile/ProfileRecordTextView.h"
#include "game/screens/progress/GetScoreRewardsButton.h"
#include "game/screens/progress/MissionView.h"
#include "game/screens/progress/ScoreView.h"
#include "game/screens/ranking/RankingListView.h"
#include "game/screens/ranking/RankingPopup.h"
#include "game/screens/ranking/RankingView.h"
#include "game/screens/replays/ReplayListPopup.h"
#include "game/screens/replays/ReplayListRow.h"
#include "game/screens/settings/AccessibilityPopup.h"
#include "game/screens/settings/CloudSaveButton.h"
#include "game/screens/settings/GoogleLoginSettingView.h"
#include "game/screens/settings/PrivacyPolicyButton.h"
#include "game/screens/settings/PushAlarmSettingView.h"
#include "game/screens/settings/SaveBackupView.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/screens/shop/DailySpecialView.h"
#include "game/screens/shop/RefreshShopGemstoneButton.h"
#include "game/screens/shop/ShopGemstoneListView.h"
#include "game/screens/shop/ShopGemstoneView.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/shop/ShopProductBuyButton.h"
#include "game/screens/shop/ShopProductListView.h"
#include "game/screens/shop/ShopProductView.h"
#include "game/screens/shop/ShopRefreshPopup.h"
#include "game/screens/shop/SpecialButton.h"
#include "game/screens/trait/ResetPointButton.h"
#include "game/screens/trait/TraitButton.h"
#include "game/screens/trait/TraitDescriptionView.h"
#include "game/screens/trait/TraitLevelUpButton.h"
#include "game/screens/trait/TraitList.h"
#include "game/screens/trait/TraitPopup.h"
#include "game/screens/trait/TraitResetButton.h"
#include "game/screens/trait/TraitResetPopup.h"
#include "game/screens/trait/TraitView.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupComponents.h"

namespace Screens {

namespace {

// Covers the hero popup with its list, detail and deck parts. Each call handles a single type, so
// a new component for these templates needs its own line here as well as its include above.
void RegisterHeroScreen(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<HeroPopup>(registry, "HeroPopup");
    registry.Register<HeroList>("HeroList");
    registry.Register<HeroView>("HeroView");
    registry.Register<HeroDetailView>("HeroDetailView");
    registry.Register<HeroStatSheet>("HeroStatSheet");
    registry.Register<DeckSlots>("DeckSlots");
    registry.Register<DeckSelected>("DeckSelected");
    registry.Register<HeroUpgradeButton>("HeroUpgradeButton");
    registry.Register<DeckChangeButton>("DeckChangeButton");
    // Registered without an opener, unlike HeroPopup above. The "full" property is bound to a
    // member named through UI::Popup, so the setting is not particular to this popup.
    registry.Register<HeroLevelUpPopup>("HeroLevelUpPopup").Property("full", &UI::Popup::Full);
}

// Covers the trait popup and the reset popup, which both get an opener, and the views and buttons
// that go with them.
void RegisterTraitScreen(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<TraitPopup>(registry, "TraitPopup");
    registry.Register<TraitList>("TraitList");
    registry.Register<TraitView>("TraitView");
    registry.Register<TraitButton>("TraitButton");
    registry.Register<TraitDescriptionView>("TraitDescriptionView");
    registry.Register<TraitLevelUpButton>("TraitLevelUpButton");
    // The "popup" property is bound to SetPopupName of UI::PopupOpenerButton, so the popup's name
    // comes from the template and is not fixed in this code.
    registry.Register<TraitResetButton>("TraitResetButton").Property("popup", &UI::PopupOpenerButton::SetPopupName);
    UI::RegisterWithOpener<TraitResetPopup>(registry, "TraitResetPopup");
    registry.Register<ResetPointButton>("ResetPointButton");
}

// Plain registrations only: nothing here has a property or an opener. These are the currency,
// mission and score parts; the components of the lobby folder come from RegisterLobbyComponents.
void RegisterLobbyElements(Engine::ComponentRegistry& registry)
{
    registry.Register<CurrencyView>("CurrencyView");
    registry.Register<GoldView>("GoldView");
    registry.Register<EnergyView>("EnergyView");
    registry.Register<MissionView>("MissionView");
    registry.Register<ScoreView>("ScoreView");
    registry.Register<GetScoreRewardsButton>("GetScoreRewardsButton");
}

// Covers settings, profile and the developer tools. PushAlarmSettingView is declared among the
// settings headers but registered in RegisterScreenComponents, so look there before adding it here
// a second time.
void RegisterAccountScreens(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<SettingPopup>(registry, "SettingPopup");
    UI::RegisterWithOpener<AccessibilityPopup>(registry, "AccessibilityPopup");
    registry.Register<GoogleLoginSettingView>("GoogleLoginSettingView");
    registry.Register<CloudSaveButton>("CloudSaveButton");
    // Exposes the List member under the name "list", so a template can supply its value.
    registry.Register<SaveBackupView>("SaveBackupView").Property("list", &SaveBackupView::List);
    registry.Register<PrivacyPolicyButton>("PrivacyPolicyButton");
    UI::RegisterWithOpener<ProfilePopup>(registry, "ProfilePopup");
    // The table turns template text into a Save::RecordType: "record" given as "WinRate" selects
    // RecordType::WinRate. One class therefore serves all eleven records listed, with each
    // template object choosing its own. A new record type needs a pair here before a template can
    // name it.
    registry.Register<ProfileRecordTextView>("ProfileRecordTextView")
        .Property("record", &ProfileRecordTextView::Record,
            { { "BestTier", Save::RecordType::BestTier }, { "Draw", Save::RecordType::Draw },
                { "EquipSpell", Save::RecordType::EquipSpell }, { "Lose", Save::RecordType::Lose },
                { "OftenHero", Save::RecordType::OftenHero }, { "PlayTime", Save::RecordType::PlayTime },
                { "WinRate", Save::RecordType::WinRate }, { "Win", Save::RecordType::Win },
                { "BestScore", Save::RecordType::BestScore }, { "LoginDay", Save::RecordType::LoginDay },
                { "Purchase", Save::RecordType::Purchase } })
        .Property("showsImage", &ProfileRecordTextView::ShowsImage);
    UI::RegisterWithOpener<CheatPopup>(registry, "CheatPopup");
    registry.Register<DeveloperChord>("DeveloperChord");
}

// Covers the gemstone, product and daily special parts of the shop, and also the piggy bank, whose
// classes live in a folder of their own.
void RegisterShop(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<ShopPopup>(registry, "ShopPopup");
    registry.Register<ShopGemstoneListView>("ShopGemstoneListView");
    registry.Register<ShopGemstoneView>("ShopGemstoneView");
    registry.Register<RefreshShopGemstoneButton>("RefreshShopGemstoneButton");
    UI::RegisterWithOpener<ShopRefreshPopup>(registry, "ShopRefreshPopup");
    // One list class serves both kinds of product list: "Gold" and "Package" are the category
    // names a template can give. A further category needs its own pair here.
    registry.Register<ShopProductListView>("ShopProductListView")
        .Property("category", &ShopProductListView::Category,
            { { "Gold", Meta::ShopCategory::Gold }, { "Package", Meta::ShopCategory::Package } });
    registry.Register<ShopProductView>("ShopProductView");
    registry.Register<ShopProductBuyButton>("ShopProductBuyButton");
    registry.Register<DailySpecialView>("DailySpecialView");
    registry.Register<SpecialButton>("SpecialButton");
    UI::RegisterWithOpener<PiggyBankPopup>(registry, "PiggyBankPopup");
    registry.Register<PiggyBankView>("PiggyBankView");
    registry.Register<PiggyBankBuyButton>("PiggyBankBuyButton");
}

// Covers the battle pass and the daily reward, each with a popup that gets an opener and with
// views registered plainly.
void RegisterRewardTracks(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<BattlePassPopup>(registry, "BattlePassPopup");
    registry.Register<BattlePassListView>("BattlePassListView");
    registry.Register<BattlePassView>("BattlePassView");
    // The same class is used for premium and other rewards; the template tells them apart through
    // "isPremium", so no second component is needed.
    registry.Register<BattlePassRewardView>("BattlePassRewardView")
        .Property("isPremium", &BattlePassRewardView::IsPremium);
    registry.Register<BattlePassProgressView>("BattlePassProgressView");
    registry.Register<BattlePassProgressSliderView>("BattlePassProgressSliderView");
    registry.Register<BattlePassInfoView>("BattlePassInfoView");
    registry.Register<GetPassRewardButton>("GetPassRewardButton");
    registry.Register<BuyBattlePassButton>("BuyBattlePassButton");
    UI::RegisterWithOpener<DailyRewardPopup>(registry, "DailyRewardPopup");
    registry.Register<DailyRewardView>("DailyRewardView");
}

} // namespace

// Registers the ranking, replay, push alarm and advert components directly, then runs the group
// helpers. The helpers are local to this source file, so a new group takes effect only when it is
// also called from here.
void RegisterScreenComponents(Engine::ComponentRegistry& registry)
{
    UI::RegisterWithOpener<RankingPopup>(registry, "RankingPopup");
    registry.Register<RankingListView>("RankingListView");
    registry.Register<RankingView>("RankingView");
    // Takes a plain Register, so unlike RankingPopup above it gets no opener here.
    registry.Register<ReplayListPopup>("ReplayListPopup");
    registry.Register<ReplayListRow>("ReplayListRow");
    registry.Register<PushAlarmSettingView>("PushAlarmSettingView");
    registry.Register<ShowAdButton>("ShowAdButton");
    // AdOfferView has a pure virtual Product and cannot be created itself, so its two concrete
    // classes are registered. Each fixes its product in code and needs no property for it.
    registry.Register<GoldAdView>("GoldAdView");
    registry.Register<EnergyAdView>("EnergyAdView");
    UI::RegisterWithOpener<AdRewardPopup>(registry, "AdRewardPopup");
    // These two are declared in the announcement and lobby headers and register their own
    // components, so additions to those folders belong there and not in this list.
    RegisterAnnouncementComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterHeroScreen(registry);
    RegisterTraitScreen(registry);
    RegisterLobbyElements(registry);
    RegisterAccountScreens(registry);
    RegisterShop(registry);
    RegisterRewardTracks(registry);
}

} // namespace Screens

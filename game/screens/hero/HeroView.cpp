/*
 * Draws one hero of the save into the entry's children and keeps the drawing current. Set stores
 * the hero and the callback, watches the hero and the currency, and draws everything. A hero
 * change then redraws level, lock and gemstones, while a gold change touches only the upgrade
 * mark. Watching stops while the entry is disabled, so enabling it starts the watch again and
 * redraws in full.
 */
#include "game/screens/hero/HeroView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterLevelMeta.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"
#include "game/values/Color.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int MaxTextId = 36;
constexpr int LevelPrefixTextId = 23;

} // namespace

void HeroView::Set(Save::HeroData& hero, Opener open)
{
    // Stored before the object is activated, so that a WhenEnabled caused by the activation
    // already works with the new hero.
    _data = &hero;
    _open = std::move(open);
    Watch();
    GetGameObject().SetActive(true);
    const int id = hero.Id();
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("ImageCharacter").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetCharacter(id);
    self.FindRequired("ImageClass").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetClass(id);
    if (auto* background = self.GetComponent<Engine::UI::Image>()) {
        background->Sprite = UI::SpritePool::GetClassBg(id);
    }
    RedrawHero();
    // The entry may have shown another hero before, so the mark is cleared; a caller that wants it
    // on must call ShowSelected after Set.
    ShowSelected(false);
}

void HeroView::Watch()
{
    // Clearing first makes a second call harmless, as when both Set and WhenEnabled start the
    // watch.
    _watch.Clear();
    if (_data != nullptr) {
        _watch.Watch(*_data);
        _watch.Watch(Save::UserDB::Currency().Get());
    }
}

void HeroView::WhenEnabled()
{
    if (_data != nullptr) {
        Watch();
        RedrawHero();
    }
}

void HeroView::WhenDisabled()
{
    ButtonSetter::WhenDisabled();
    _watch.Clear();
}

void HeroView::ShowSelected(bool isOn)
{
    GetGameObject().FindRequired("Selected").SetActive(isOn);
}

void HeroView::OnButtonClicked()
{
    // An entry without a hero or without a callback ignores the press.
    if (_data != nullptr && _open) {
        _open(*this);
    }
}

void HeroView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Hero) {
        RedrawHero();
    } else if (type == Save::ObserverType::Gold) {
        RedrawNotify();
    }
}

// Needs a hero. Updates arrive only through the watch, which is started only when _data is set.
void HeroView::RedrawNotify()
{
    GetGameObject().FindRequired("Notify").SetActive(_data->CanLevelUp());
}

void HeroView::RedrawHero()
{
    Engine::GameObject& self = GetGameObject();
    const Save::HeroData& hero = *_data;
    self.FindRequired("TextLevel")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithSuffix(LevelPrefixTextId, std::to_string(hero.Level())));
    // The gemstone counter and the lock exclude each other: an unlocked hero shows the first, a
    // locked one the second.
    self.FindRequired("NeedItem").SetActive(hero.IsUnlocked());
    Engine::GameObject& lock = self.FindRequired("Lock");
    lock.SetActive(!hero.IsUnlocked());
    const int tier = Meta::CharacterRepository::Get(hero.Id()).UnlockBattleLevelId;
    lock.FindRequired("TextTier")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::BattleLevelRepository::Get(tier).GetTierName());
    RedrawNotify();
    auto& count = *self.FindRequired("NeedItem/TextCount").GetComponent<Engine::UI::Text>();
    // Returns before the lookup below, as there is no next level to take a cost from.
    if (hero.Level() >= Meta::BaseRepository::GetMaxCharacterLevel()) {
        count.SetText(Meta::StringRepository::Get(MaxTextId));
        count.Color = Values::Color::GetUpgradeColor(true);
        return;
    }
    // The cost is kept with the level it leads to, so a level 3 hero reads the row of level 4.
    // With 12 gemstones and a need of 20 the text is "12 / 20" and the colour is the one for
    // false; from 20 on it is the one for true.
    const int need = Meta::CharacterLevelRepository::Get(hero.Level() + 1).NeedGemstone;
    count.SetText(fmt::format("{} / {}", hero.Gemstone(), need));
    count.Color = Values::Color::GetUpgradeColor(hero.Gemstone() >= need);
}

} // namespace Screens

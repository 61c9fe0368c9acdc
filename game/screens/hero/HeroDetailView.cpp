/*
 * Draws the chosen hero's details and keeps them current. Set binds a hero, registers for its
 * notices, draws the parts fixed per hero, hands the hero to the upgrade and deck-change buttons,
 * and finishes with Redraw for everything that depends on level or gemstones. Later hero notices
 * repeat only Redraw. The animated figure is borrowed from a shared pool and goes back when
 * another hero is drawn or the view is disabled.
 */
#include "game/screens/hero/HeroDetailView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterLevelMeta.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/HeroData.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/DeckChangeButton.h"
#include "game/screens/hero/DeckSlots.h"
#include "game/screens/hero/HeroStatSheet.h"
#include "game/screens/hero/HeroUpgradeButton.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/SpritePool.h"
#include "game/values/Color.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int MaxTextId = 36;
constexpr int LockedTextId = 221;
constexpr float UnlockedLevelFontSize = 29.0f;
constexpr float LockedLevelFontSize = 19.0f;

// The path must exist and carry a Text, since the result is dereferenced without a check.
Engine::UI::Text& TextAt(Engine::GameObject& root, std::string_view path)
{
    return *root.FindRequired(path).GetComponent<Engine::UI::Text>();
}

// A star row shows its first `count` children.
void ShowStars(Engine::GameObject& row, int count)
{
    // A count of 2 in a row of three shows children 0 and 1 and hides child 2; a count of zero
    // hides the whole row.
    for (std::size_t i = 0; i < row.GetChildCount(); ++i) {
        row.GetChild(i).SetActive(static_cast<int>(i) < count);
    }
}

} // namespace

void HeroDetailView::Awake()
{
    Engine::GameObject& self = GetGameObject();
    auto* next = self.FindRequired("ButtonNext").GetComponent<Engine::UI::Button>();
    auto* prev = self.FindRequired("ButtonPrev").GetComponent<Engine::UI::Button>();
    // Each arrow hides itself and shows the other, and both flip the same flag, so the visible
    // arrow matches the page as long as flips come only from here.
    next->OnClick.Add([this] {
        GetGameObject().FindRequired("ButtonNext").SetActive(false);
        GetGameObject().FindRequired("ButtonPrev").SetActive(true);
        ShowDescription(true);
    });
    prev->OnClick.Add([this] {
        GetGameObject().FindRequired("ButtonPrev").SetActive(false);
        GetGameObject().FindRequired("ButtonNext").SetActive(true);
        ShowDescription(true);
    });
    self.FindRequired("ButtonPrev").SetActive(false);
    self.FindRequired("ButtonStatSheet").GetComponent<Engine::UI::Button>()->OnClick.Add([this] { ShowStatSheet(); });
    View::Awake();
}

void HeroDetailView::ShowStatSheet()
{
    // The sheet is a sibling, so the search starts at the parent. Without a parent, a sheet or a
    // bound hero, the press does nothing.
    Engine::GameObject* popup = GetGameObject().GetParent();
    Engine::GameObject* sheet = popup == nullptr ? nullptr : popup->Find("StatSheet");
    auto* view = sheet == nullptr ? nullptr : sheet->GetComponent<HeroStatSheet>();
    if (view != nullptr && _hero != nullptr) {
        view->Show(_hero->Id(), _hero->Level());
    }
}

void HeroDetailView::SetDeckSlots(DeckSlots& slots)
{
    _slots = &slots;
}

void HeroDetailView::Set(Save::HeroData& hero, Engine::GameObject* frame)
{
    // Picking the same entry again passes the same frame, which must stay visible, so only a
    // different one is hidden.
    if (Engine::GameObject* previous = _deactivateWhenChanged.Get(); previous != nullptr && previous != frame) {
        previous->SetActive(false);
    }
    _deactivateWhenChanged = frame;
    _hero = &hero;
    Watch();
    SetOn(true);
    DrawStatics();
    Engine::GameObject& self = GetGameObject();
    if (auto* upgrade = self.FindRequired("ButtonUpgrade").GetComponent<HeroUpgradeButton>()) {
        upgrade->Set(hero);
    }
    // SetDeckSlots has to come before Set; without slots the deck-change button is not bound to
    // this hero.
    if (auto* change = self.FindRequired("ButtonDeckChange").GetComponent<DeckChangeButton>();
        change != nullptr && _slots) {
        change->Set(hero, hero.IsUnlocked(), *_slots.Get());
    }
    // Applies the current page without flipping it, so a player comparing skills stays on the
    // skill page from hero to hero.
    ShowDescription(false);
    Redraw();
}

void HeroDetailView::Watch()
{
    _watch.Clear();
    if (_hero != nullptr) {
        _watch.Watch(*_hero);
        _watch.Watch(Save::UserDB::Battle().Get());
    }
}

void HeroDetailView::WhenEnabled()
{
    if (_hero != nullptr) {
        // Disabling dropped the registrations and returned the figure, so both are taken up again,
        // and Redraw picks up changes missed meanwhile.
        Watch();
        DrawStatics();
        Redraw();
    }
}

void HeroDetailView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
    ReturnFigure();
}

// The hero's animated figure from the pool; without a pool (a bare review scene) the
// holder shows the hero's portrait instead.
void HeroDetailView::TakeFigure(int heroId)
{
    // The figure of the hero drawn before goes back first; otherwise it would stay in the holder
    // beside the new one and never reach the pool again.
    ReturnFigure();
    Engine::GameObject& holder = GetGameObject().FindRequired("Character/CharacterParent");
    auto* portrait = holder.GetComponent<Engine::UI::Image>();
    UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld());
    if (pool == nullptr) {
        if (portrait != nullptr) {
            portrait->Sprite = UI::SpritePool::GetCharacter(heroId);
            portrait->PreserveAspect = true;
        }
        return;
    }
    if (portrait != nullptr) {
        // The holder's own image is emptied and made fully transparent, so that no portrait or
        // blank box shows behind the figure.
        portrait->Sprite.clear();
        portrait->Color = Engine::Color { 1.0f, 1.0f, 1.0f, 0.0f };
    }
    Engine::GameObject& figure = pool->GetUICharacter(heroId, &holder);
    if (auto* animator = figure.GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Unlocked");
    }
    _figure = &figure;
}

void HeroDetailView::ReturnFigure()
{
    Engine::GameObject* figure = _figure.Get();
    UI::ObjectPool* pool = UI::ObjectPool::Instance(GetWorld());
    // Nothing is borrowed before the first draw, after an earlier return, or in a scene without a
    // pool, so repeated calls do no harm.
    if (figure != nullptr && pool != nullptr) {
        pool->UICharacterUseDone(*figure);
    }
    _figure = nullptr;
}

void HeroDetailView::ShowDescription(bool flip)
{
    if (flip) {
        _isShowStat = !_isShowStat;
    }
    // The two pages are exclusive: one flag switches the stats on and the skill text off, or the
    // reverse.
    GetGameObject().FindRequired("Stats").SetActive(_isShowStat);
    GetGameObject().FindRequired("TextSkill").SetActive(!_isShowStat);
}

void HeroDetailView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Hero) {
        Redraw();
    }
}

// What does not change while the hero is shown: figure, name, class, skill.
void HeroDetailView::DrawStatics()
{
    Engine::GameObject& self = GetGameObject();
    const int id = _hero->Id();
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(id);
    TakeFigure(id);
    TextAt(self, "Character/NameAndClass/TextName").SetText(meta.GetName());
    self.FindRequired("Character/NameAndClass/ImageClass").GetComponent<Engine::UI::Image>()->Sprite
        = UI::SpritePool::GetClass(id);
    TextAt(self, "TextSkill").SetText(meta.GetDescription());
    ShowStars(self.FindRequired("Stats/SkillUseGrade"), Meta::SkillRepository::Get(meta.Skill).TriggerGrade);
}

void HeroDetailView::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    const Save::HeroData& hero = *_hero;
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(hero.Id());
    Engine::UI::Text& level = TextAt(self, "Character/TextLevel");
    // A locked hero gets a phrase in place of a number, drawn at the smaller font size. The size
    // is set both ways because the view is reused from hero to hero.
    level.SetText(hero.IsUnlocked() ? std::to_string(hero.Level()) : Meta::StringRepository::Get(LockedTextId));
    level.FontSize = hero.IsUnlocked() ? UnlockedLevelFontSize : LockedLevelFontSize;
    TextAt(self, "Stats/Attack/TextAttack").SetText(std::to_string(meta.GetAttackByLevel(hero.Level())));
    TextAt(self, "Stats/Hp/TextHp").SetText(std::to_string(meta.GetHpByLevel(hero.Level())));

    Engine::GameObject& upgrade = self.FindRequired("ButtonUpgrade");
    Engine::UI::Text& count = TextAt(self, "NeedItem/TextCount");
    Engine::UI::Text& attackIncrease = TextAt(self, "Stats/Attack/TextIncrease");
    Engine::UI::Text& hpIncrease = TextAt(self, "Stats/Hp/TextIncrease");
    // At the top level there is no next level to price, so this branch must return before the
    // lookup of level + 1 below. It also clears the increase texts, which may still hold the
    // previous hero's values.
    if (hero.Level() >= Meta::BaseRepository::GetMaxCharacterLevel()) {
        upgrade.SetActive(false);
        count.SetText(Meta::StringRepository::Get(MaxTextId));
        count.Color = Values::Color::GetUpgradeColor(true);
        attackIncrease.SetText("");
        hpIncrease.SetText("");
        return;
    }
    // The costs are stored under the level being reached: a hero at level 4 reads the row for
    // level 5.
    const Meta::CharacterLevelMeta& need = Meta::CharacterLevelRepository::Get(hero.Level() + 1);
    // Switched back on because the hero shown before may have been at the top level, where the
    // button is hidden.
    upgrade.SetActive(true);
    TextAt(upgrade, "TextCost")
        .SetText(hero.IsUnlocked() ? Meta::FormatThousands(need.NeedGold) : Meta::StringRepository::Get(LockedTextId));
    count.SetText(fmt::format("{} / {}", hero.Gemstone(), need.NeedGemstone));
    // Exactly enough counts as enough: 20 of 20 gemstones passes true, 19 of 20 passes false. Gold
    // plays no part in this colour.
    count.Color = Values::Color::GetUpgradeColor(hero.Gemstone() >= need.NeedGemstone);
    attackIncrease.SetText(Meta::SignedText(meta.AttackIncreasePerLevel));
    hpIncrease.SetText(Meta::SignedText(meta.HpIncreasePerLevel));
}

} // namespace Screens

/*
 * Writes a hero's figures into the child "Sheet" and turns that child on and off, leaving the
 * component's own object alone. Show fills the title and level, rebuilds the table with a row for
 * each star from 1 to maxStar, fills the skill section and turns the sheet on last, when its texts
 * are in place. The rows are held in _rows and outlive Hide; the next Show destroys them before
 * making new ones.
 */
#include "game/screens/hero/HeroStatSheet.h"

#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/stats/HeroFigures.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/meta/StringRepository.h"
#include "game/screens/hero/SkillNumbers.h"
#include "game/values/GameRule.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Screens {

namespace {

using Meta::StringRepository;

constexpr float RowSpacing = 84.0f;
constexpr int TitleTextId = 8301;
constexpr int LevelTextId = 8302;

// An object at the path that has no Text is passed over.
void SetText(Engine::GameObject& root, std::string_view path, std::string text)
{
    if (auto* label = root.FindRequired(path).GetComponent<Engine::UI::Text>()) {
        label->SetText(std::move(text));
    }
}

std::string Whole(float value)
{
    // lround takes halves away from zero, so 12.5 is shown as 13.
    return Meta::FormatThousands(std::lround(value));
}

// Zero or less gives an empty text.
std::string Stars(int star)
{
    std::string stars;
    for (int i = 0; i < star; ++i) {
        stars += "★";
    }
    return stars;
}

} // namespace

void HeroStatSheet::Awake()
{
    auto* close = GetGameObject().FindRequired("Sheet/ButtonClose").GetComponent<Engine::UI::Button>();
    if (close == nullptr) {
        Engine::Fatal("'{}' needs a button Sheet/ButtonClose", GetGameObject().GetName());
    }
    close->OnClick.Add([this] { Hide(); });
    View::Awake();
}

void HeroStatSheet::WhenEnabled()
{
    Hide();
}

void HeroStatSheet::Show(int heroId, int level)
{
    // Raised before any use, so the level text and the table agree: a level of 0 is shown and
    // computed as 1.
    level = std::max(level, 1);
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(heroId);
    SetText(GetGameObject(), "Sheet/TextTitle", meta.GetName() + " · " + StringRepository::Get(TitleTextId));
    SetText(GetGameObject(), "Sheet/TextLevel", StringRepository::GetWithFormat(LevelTextId, level));
    FillTable(heroId, level);
    FillSkill(heroId);
    GetGameObject().FindRequired("Sheet").SetActive(true);
}

void HeroStatSheet::Hide()
{
    GetGameObject().FindRequired("Sheet").SetActive(false);
}

bool HeroStatSheet::IsShown() const
{
    return GetGameObject().FindRequired("Sheet").IsActiveSelf();
}

void HeroStatSheet::FillTable(int heroId, int level)
{
    // A row whose reference is empty is skipped; the list is then cleared, so no entry of the
    // former hero stays in Rows().
    for (const auto& row : _rows) {
        if (Engine::GameObject* made = row.Get()) {
            GetWorld().Destroy(*made);
        }
    }
    _rows.clear();
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(heroId);
    // Read once ahead of the loop: the length of the attack clip does not depend on the star, and
    // both the attack rate and the damage per second need it.
    const float attackSeconds = Game::Battle::HeroFigures::AttackClipSeconds(
        GetWorld().GetSystem<Engine::AnimatorControllers>().Get(Game::Battle::HeroFigures::ControllerPath));
    Engine::GameObject& table = GetGameObject().FindRequired("Sheet/Table");
    for (int star = 1; star <= Values::GameRule::maxStar; ++star) {
        const auto figures = Game::Battle::HeroFigures::Of(true, meta, level, star);
        Engine::GameObject& row = GetWorld().Instantiate(RowTemplate, &table);
        if (auto* rect = row.GetComponent<Engine::UI::RectTransform>()) {
            // Stars count from 1, so the first row sits at -84 and the second at -168, which
            // leaves one row's height free at the top of the table.
            rect->AnchoredPosition.y = -RowSpacing * static_cast<float>(star);
        }
        // Has to match Cells in order and number, because the loop below is bounded by Cells alone
        // and would read past this array if a name were added only there. The attack rate is
        // rounded to two decimals: 1.237 becomes 123.7, then 124, then 1.24.
        const std::string cells[] = { Stars(star), Whole(figures.Attack), Whole(figures.Hp),
            StringRepository::FormatArgument(figures.Reach),
            StringRepository::FormatArgument(std::round(figures.AttacksPerSecond(attackSeconds) * 100.0f) / 100.0f),
            Whole(figures.DamagePerSecond(attackSeconds)) };
        for (std::size_t i = 0; i < std::size(Cells); ++i) {
            SetText(row, Cells[i], cells[i]);
        }
        _rows.emplace_back(&row);
    }
}

void HeroStatSheet::FillSkill(int heroId)
{
    const Meta::CharacterMeta& meta = Meta::CharacterRepository::Get(heroId);
    Engine::GameObject& section = GetGameObject().FindRequired("Sheet/Skill");
    // Set both ways, so a section hidden for a hero without a skill comes back for the next hero.
    // A skill of 0 means none and must not reach the repository lookup.
    section.SetActive(meta.Skill != 0);
    if (meta.Skill == 0) {
        return;
    }
    const Meta::SkillMeta& skill = Meta::SkillRepository::Get(meta.Skill);
    SetText(section, "Unlock/TextValue", Stars(skill.TriggerGrade));
    SetText(section, "Trigger/TextValue", SkillNumbers::Trigger(skill));
    SetText(section, "Effect/TextValue", SkillNumbers::Effect(skill));
    SetText(section, "Duration/TextValue", SkillNumbers::Duration(skill));
    SetText(section, "Targets/TextValue", SkillNumbers::Targets(skill));
}

} // namespace Screens

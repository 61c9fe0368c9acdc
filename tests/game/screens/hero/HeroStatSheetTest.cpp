/*
 * Checks the hero screen's stat sheet against a real battle summon and against fixed skill texts.
 * The fixture builds the hero popup over a guest save, and its helpers reach the sheet, the detail
 * view and single text cells. The first test summons a hero for each grade at two levels and
 * compares the sheet's row with figures read from that summon, so the sheet and the battle can't
 * drift apart. The second shows chosen heroes and compares the skill block with the expected
 * Korean wording.
 */
#include "game/screens/hero/HeroStatSheet.h"

#include "engine/anim/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/LaneLayers.h"
#include "game/battle/stats/HeroFigures.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/battle/units/Character.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/hero/HeroDetailView.h"
#include "game/screens/hero/HeroList.h"
#include "game/ui/pools/PrefabTemplates.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/GameRule.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Save::UserDB;

// The hero screen over a guest, and the lane's prefabs to summon heroes as a battle does.
class HeroStatSheetScreen : public testing::Test {
protected:
    // The guest save is set before any view is created, so the popup is built and switched on over
    // that save. The layer matrix is configured here too, because the tests put battle characters
    // into this same world.
    HeroStatSheetScreen()
    {
        Save::SaveRepository::Instance().SetGuestData();
        _game->Instantiate("ViewMaker");
        _game->GetSystem<UI::PrefabTemplates>();
        Game::Battle::LaneLayers::Configure(_game->GetSystem<Engine::Physics2D>().GetLayerMatrix());
        _popup = UI::PopupPool::Instance(_game.World()).GetPopup(UI::PopupType::Hero);
        _popup->SetOn(true);
    }

    Screens::HeroStatSheet& Sheet()
    {
        return *_popup->GetGameObject().FindRequired("StatSheet").GetComponent<Screens::HeroStatSheet>();
    }
    Screens::HeroDetailView& Detail()
    {
        return *_popup->GetGameObject().FindRequired("HeroList").GetComponent<Screens::HeroList>()->GetDetailView();
    }
    // The path is relative to `root`, so the same helper reads a cell of one grade's row, of the
    // skill block or of the whole sheet.
    static std::string Cell(Engine::GameObject& root, std::string_view path)
    {
        return root.FindRequired(path).GetComponent<Engine::UI::Text>()->GetText();
    }

    // A hero of the player's side set up as a summon sets it up.
    Game::Battle::Character& Summon(int id, int star, int level)
    {
        // `star` comes before `level` here and in Character::Set, while StatCalculator::GetAttack
        // takes the level first. Both are plain ints, so a swap would compile. The running
        // identifier gives each summon of a test its own number, starting at 1.
        const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(id);
        Engine::GameObject& hero = _game->Instantiate("Prefabs/Characters/" + row.Resource);
        auto* character = hero.GetComponent<Game::Battle::Character>();
        character->Set(true, _nextIdentifier++, star, level, row);
        return *character;
    }

    Testing::TestGame _game;
    UI::BasePopup* _popup = nullptr;
    int _nextIdentifier = 1;
};

TEST_F(HeroStatSheetScreen, TheSheetShowsWhatASummonFightsWithAtEachGradeAndTwoLevels)
{
    // The test uses whichever hero the popup has selected, so it depends on no particular id.
    ASSERT_NE(Detail().Hero(), nullptr);
    const int id = Detail().Hero()->Id();
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(id);
    // A trait of the hero's class makes the player's heroes stronger than the design row.
    UserDB::TraitPoint().AddPoint(3);
    ASSERT_TRUE(UserDB::TraitPoint().LevelUp(Game::Battle::StatCalculator::GetIdOfClass(row.Class)));
    // The clip's length in seconds turns the animator's speed factor into a rate. For example, a
    // 0.5 s clip played at speed 1.5 gives 1.5 / 0.5 = 3 attacks per second.
    const float clip = Game::Battle::HeroFigures::AttackClipSeconds(
        _game->GetSystem<Engine::AnimatorControllers>().Get(Game::Battle::HeroFigures::ControllerPath));

    Detail().GetGameObject().FindRequired("ButtonStatSheet").GetComponent<Engine::UI::Button>()->OnClick.Raise();
    ASSERT_TRUE(Sheet().IsShown());
    // A hero whose saved level is 0 is expected to be shown as level 1.
    EXPECT_EQ(Cell(Sheet().GetGameObject(), "Sheet/TextLevel"),
        Meta::StringRepository::GetWithFormat(8302, std::max(1, Detail().Hero()->Level())));

    for (const int level : { 1, 7 }) {
        // Calling Show directly sets the level freely, whatever level the save holds for the hero.
        Sheet().Show(id, level);
        ASSERT_EQ(Sheet().Rows().size(), static_cast<std::size_t>(Values::GameRule::maxStar));
        for (int star = 1; star <= Values::GameRule::maxStar; ++star) {
            SCOPED_TRACE("level " + std::to_string(level) + ", star " + std::to_string(star));
            // Rows count from zero and stars from one, so star 1 is row 0.
            Engine::GameObject& cells = *Sheet().Rows()[star - 1].Get();
            const Game::Battle::Character& summon = Summon(id, star, level);
            const float attack = summon.GetAttacker().GetOriginalAttack();
            const float attacksPerSecond = summon.GetAnimation().GetAttackSpeed() / clip;
            // The strict comparison proves that the trait bought above really changes the attack.
            // Without it, a sheet and a summon that both ignored traits would still agree.
            EXPECT_GT(attack, Game::Battle::StatCalculator::GetAttack(false, id, level, star))
                << "the player's trait counts, as it does for the player's summons";
            EXPECT_EQ(Cell(cells, "TextAttack"), Meta::FormatThousands(std::lround(attack)));
            EXPECT_EQ(
                Cell(cells, "TextHp"), Meta::FormatThousands(std::lround(summon.GetHpChecker().GetHpSetter().MaxHp())));
            EXPECT_EQ(Cell(cells, "TextReach"),
                Meta::StringRepository::FormatArgument(summon.GetAttacker().GetAttackLength()));
            // The shown speed is rounded to two decimals: 1.2344 becomes 123.44, then 123, then
            // 1.23.
            EXPECT_EQ(Cell(cells, "TextSpeed"),
                Meta::StringRepository::FormatArgument(std::round(attacksPerSecond * 100.0f) / 100.0f));
            // Damage per second uses the unrounded rate. With an attack of 1000 and a rate of
            // 1.2344 the cell must read 1234, not the 1230 that the shown 1.23 would give.
            EXPECT_EQ(Cell(cells, "TextDps"), Meta::FormatThousands(std::lround(attack * attacksPerSecond)));
        }
    }
    Sheet().GetGameObject().FindRequired("Sheet/ButtonClose").GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_FALSE(Sheet().IsShown());
}

TEST_F(HeroStatSheetScreen, TheSkillsNumbersComeFromItsRow)
{
    // Grom: when first hit, guards himself for 40 % less damage for 5 s, from two stars.
    const Meta::SkillMeta& guard = Meta::SkillRepository::Get(103);
    // The wording expected below only makes sense for a defence buff, so a row of another type
    // stops the test here.
    ASSERT_EQ(guard.SkillType, Meta::SkillType::DefenceBuff);
    Sheet().Show(3, 1);
    // This node is looked up once and read again after the later Show calls, so the sheet has to
    // refill the same skill block and not replace it.
    Engine::GameObject& skill = Sheet().GetGameObject().FindRequired("Sheet/Skill");
    EXPECT_EQ(Cell(skill, "Unlock/TextValue"), "★★");
    EXPECT_EQ(Cell(skill, "Trigger/TextValue"), "처음 공격받을 때");
    EXPECT_EQ(Cell(skill, "Effect/TextValue"), "받는 피해 40% 감소");
    EXPECT_EQ(Cell(skill, "Duration/TextValue"), "5초");
    EXPECT_EQ(Cell(skill, "Targets/TextValue"), "자신");

    // Sylva: a rearmost enemy struck once an enemy is within 5.5, at once.
    Sheet().Show(6, 1);
    EXPECT_EQ(Cell(skill, "Trigger/TextValue"), "5.5 안에 적이 있을 때");
    EXPECT_EQ(Cell(skill, "Effect/TextValue"), "공격력 200%의 일격");
    EXPECT_EQ(Cell(skill, "Duration/TextValue"), "즉시");
    EXPECT_EQ(Cell(skill, "Targets/TextValue"), "가장 뒤의 적 1명");

    // Hp below a share, and every allied wizard while the hero lives.
    Sheet().Show(7, 1);
    // Only the cell that differs in kind is read for this hero: a trigger given as a share of hp.
    EXPECT_EQ(Cell(skill, "Trigger/TextValue"), "체력이 35% 아래일 때");
    Sheet().Show(11, 1);
    EXPECT_EQ(Cell(skill, "Duration/TextValue"), "영웅이 살아 있는 동안");
    EXPECT_EQ(Cell(skill, "Targets/TextValue"), "아군 마법사 모두");
}

} // namespace

/*
 * Checks the list of passive skill icons, which holds one entry per buff kind and a child object
 * named after that kind. The tests add and remove kinds, then compare the entries with the child
 * objects and the sprite shown.
 */
#include "game/battle/skills/PassiveListView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/pools/SpritePool.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Game::Battle::PassiveListView;
using Meta::SkillType;

class PassiveListViewTest : public testing::Test {
protected:
    Testing::TestGame world;
    // A reference to a component created in world, so world must be declared before it.
    PassiveListView& list = world->CreateObject("PassiveList").AddComponent<PassiveListView>();
};

TEST_F(PassiveListViewTest, OneIconPerKindShowingTheFirstSaversSkill)
{
    list.AddPassiveSkill(4, SkillType::AttackBuff);
    // The kind is already shown by character 4, so this call must change neither the count nor the
    // icon.
    list.AddPassiveSkill(2, SkillType::AttackBuff);
    list.AddPassiveSkill(2, SkillType::MoveSpeedBuff);
    ASSERT_EQ(list.GetIcons().size(), 2u);
    EXPECT_EQ(list.GetIcons()[0].CharacterId, 4);
    EXPECT_EQ(list.GetIcons()[1].Kind, SkillType::MoveSpeedBuff);

    Engine::GameObject* icon = list.GetGameObject().Find(PassiveListView::IconName(SkillType::AttackBuff));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<Engine::UI::Image>()->Sprite, UI::SpritePool::GetCharacterSkill(4));
}

TEST_F(PassiveListViewTest, RemovingAKindTakesOnlyItsIconAway)
{
    list.AddPassiveSkill(4, SkillType::AttackBuff);
    list.AddPassiveSkill(2, SkillType::DefenceBuff);
    list.RemovePassiveSkill(SkillType::AttackBuff);
    list.RemovePassiveSkill(SkillType::AttackSpeedBuff); // never shown
    // A frame passes before the child objects are searched, so the icon object need not vanish
    // within the removing call itself.
    world.Frames(1);
    ASSERT_EQ(list.GetIcons().size(), 1u);
    EXPECT_EQ(list.GetIcons()[0].Kind, SkillType::DefenceBuff);
    EXPECT_EQ(list.GetGameObject().Find(PassiveListView::IconName(SkillType::AttackBuff)), nullptr);
    EXPECT_NE(list.GetGameObject().Find(PassiveListView::IconName(SkillType::DefenceBuff)), nullptr);

    // A removed kind can be shown again: it joins at the back with the new character's id.
    list.AddPassiveSkill(1, SkillType::AttackBuff);
    EXPECT_EQ(list.GetIcons().back().CharacterId, 1);
}

} // namespace

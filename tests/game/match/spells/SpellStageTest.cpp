/*
 * Announces spells through the stage on a live game world and checks the popup band that answers.
 * The fixture builds the view tree and gives the stage a canvas as popup parent, which has to
 * happen before the first announcement. Each announcement is then followed through the popup pool:
 * the caster decides which band opens, the spell decides its picture, and the band closes by
 * itself after its animation. A last check ties the picture names to files among the game's
 * resources.
 */
#include "game/match/spells/SpellStage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/spells/DamageSpellExecutor.h"
#include "game/match/spells/DotDamageSpellExecutor.h"
#include "game/match/spells/FreezeSpellExecutor.h"
#include "game/match/spells/SpellEffectUI.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Game::Match::SpellStage;
using UI::PopupType;

// A battle canvas that takes the spell announcements, as the match gives the stage.
class SpellStageTest : public testing::Test {
protected:
    SpellStageTest()
    {
        // ViewMaker has to be instantiated first, because the next line reaches the parent canvas
        // through its instance.
        game->Instantiate("ViewMaker");
        SpellStage::Of(game.World()).SetPopupParent(&UI::ViewMaker::Instance(game.World()).Front());
        game.Frames(1);
    }

    Engine::GameObject& Band(PopupType type)
    {
        return UI::PopupPool::Instance(game.World()).GetPopup(type)->GetGameObject();
    }

    Testing::TestGame game;
};

TEST_F(SpellStageTest, TheCastersBandShowsTheSpellsPictureAndName)
{
    struct Case {
        bool mine;
        int spell;
        PopupType band;
    };
    for (const Case c : { Case { true, Game::Match::FreezeSpellExecutor::SpellTrait, PopupType::MySpellEffect },
             Case { false, Game::Match::DamageSpellExecutor::SpellTrait, PopupType::YourSpellEffect } }) {
        SCOPED_TRACE(c.spell);
        SpellStage::Of(game.World()).Announce(c.mine, c.spell, "Frost");
        Engine::GameObject& band = Band(c.band);
        ASSERT_TRUE(band.GetComponent<UI::BasePopup>()->IsOn());
        EXPECT_TRUE(band.FindRequired("KingSpell").IsActiveSelf());
        EXPECT_EQ(band.FindRequired("KingSpell/KingChr").GetComponent<Engine::UI::Image>()->Sprite,
            UI::SpritePool::GetSpell(c.spell));
        // The stage adds the exclamation mark itself: "Frost" goes in and "Frost!" is shown.
        EXPECT_EQ(band.FindRequired("TextName").GetComponent<Engine::UI::Text>()->GetText(), "Frost!");
        // The extra 0.1 seconds carries the run past the end of the animation, so the check does
        // not hang on the exact closing frame.
        game.RunFor(Game::Match::SpellEffectUI::AnimationSeconds + 0.1);
        EXPECT_FALSE(band.GetComponent<UI::BasePopup>()->IsOn()) << "gone after its animation";
    }
}

TEST_F(SpellStageTest, EveryCastableSpellHasAPicture)
{
    for (const int spell : { Game::Match::DamageSpellExecutor::SpellTrait, Game::Match::FreezeSpellExecutor::SpellTrait,
             Game::Match::DotDamageSpellExecutor::SpellTrait }) {
        EXPECT_TRUE(game->GetResources().Exists("art/" + UI::SpritePool::GetSpell(spell) + ".svg")) << spell;
    }
}

} // namespace

/*
 * Tests three small widgets, each in a world of its own: a button setter that passes presses on to
 * its handlers, a setter that writes a sprite path to the image beside it, and an animator helper
 * that restarts the entry animation when shown and stops it when hidden.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/EffectButton.h"
#include "game/ui/widgets/EffectButtonSetter.h"
#include "game/ui/widgets/ImageSetter.h"
#include "game/ui/widgets/UIAnimator.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Overrides both handlers with counters, so a press that reaches the wrong one, or both, shows in
// the numbers.
class CountingSetter : public UI::EffectButtonSetter {
public:
    int Clicks = 0;
    int DisabledClicks = 0;
    void OnButtonClicked() override { ++Clicks; }
    void OnDisableButtonClicked() override { ++DisabledClicks; }
};

TEST(EffectButtonSetterTest, ClicksAndDisabledPressesReachTheirHandlers)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Claim");
    // Kept inactive while components are added, so that they wake together once button, effect and
    // setter are all in place.
    object.SetActive(false);
    auto& button = object.AddComponent<Engine::UI::Button>();
    object.AddComponent<UI::EffectButton>();
    auto& setter = object.AddComponent<CountingSetter>();
    object.SetActive(true);

    const Engine::UI::PointerEventData event;
    // Two full presses, each released over the button: the first while it is interactable, the
    // second after it is disabled. Each must reach exactly one handler.
    button.OnPointerDown(event);
    button.OnPointerUp(event, true);
    button.SetInteractable(false);
    button.OnPointerDown(event);
    button.OnPointerUp(event, true);
    EXPECT_EQ(setter.Clicks, 1);
    EXPECT_EQ(setter.DisabledClicks, 1);
}

TEST(ImageSetterTest, ShowsTheSprite)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Portrait");
    auto& image = object.AddComponent<Engine::UI::Image>();
    object.AddComponent<UI::ImageSetter>().Set("Sprites/Characters/mira");
    EXPECT_EQ(image.Sprite, "Sprites/Characters/mira");
}

TEST(UIAnimatorTest, ShowingReplaysTheEntryAnimationAndHidingStopsIt)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Banner");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController("anim/Demo.controller.json");
    auto& ui = object.AddComponent<UI::UIAnimator>();
    // Copied into a string of its own, to stay unchanged while the animator moves on.
    const std::string entry(animator.GetCurrentStateName());

    animator.SetBool("IsRunning", true);
    world.RunFor(0.3);
    // An assertion, because the later return to the entry state would prove nothing if the
    // animator had never left it.
    ASSERT_NE(animator.GetCurrentStateName(), entry);

    ui.WhenDisabled();
    EXPECT_FALSE(animator.IsEnabled());
    // Showing after hiding starts afresh: entry state, parameters back to their defaults and time
    // at zero.
    ui.WhenEnabled();
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_EQ(animator.GetCurrentStateName(), entry);
    EXPECT_FALSE(animator.GetBool("IsRunning"));
    EXPECT_DOUBLE_EQ(animator.GetNormalizedTime(), 0.0);

    // Shown again while already playing: left as it is.
    world.RunFor(0.2);
    const double playing = animator.GetNormalizedTime();
    ui.WhenEnabled();
    EXPECT_DOUBLE_EQ(animator.GetNormalizedTime(), playing);
}

} // namespace

/*
 * Checks sliders, the shine effect and draw colours on small scenes laid out so that the expected
 * numbers can be worked out by hand. Sliders are driven both directly through SetValue and by the
 * pointer, while the shine test advances the world's time and samples the image the effect writes
 * to. The colour test compares an image's own draw colour with the item the event system collects
 * for drawing.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"

namespace {

using Engine::Vec2;
using Engine::UI::Slider;

class Widgets : public Testing::UiFixture { };

TEST_F(Widgets, SliderClampsRoundsAndMovesItsFill)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& bar = Box(canvas, "Bar", { 100, 100 }, { 200, 20 });
    Engine::GameObject& fill = Box(bar, "Fill", { 0, 0 }, { 0, 0 });
    Slider& slider = bar.AddComponent<Slider>();
    // The fill starts with zero size, so any width measured below comes from the slider.
    slider.SetFillRect(fill.GetComponent<Engine::UI::RectTransform>());
    slider.MinValue = 10;
    slider.MaxValue = 20;
    std::vector<float> changes;
    slider.OnValueChanged.Add([&](float v) { changes.push_back(v); });

    struct Case {
        float set;
        bool whole;
        float value;
        float normalized;
    };
    // Each case ends on a value different from the one before, so each raises exactly one change.
    // Clamping shows in 25 giving 20 and -3 giving 10; rounding shows in 12.6 giving 13, which is
    // (13 - 10) / 10 = 0.3 of the range.
    const std::vector<Case> cases = {
        { 15, false, 15, 0.5f },
        { 25, false, 20, 1.0f },
        { -3, false, 10, 0.0f },
        { 12.4f, true, 12, 0.2f },
        { 12.6f, true, 13, 0.3f },
        { 12.6f, false, 12.6f, 0.26f },
    };
    for (const Case& c : cases) {
        // Set before the value, since the rounding under test happens for the SetValue that
        // follows.
        slider.WholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.GetValue(), c.value) << c.set;
        EXPECT_NEAR(slider.GetNormalizedValue(), c.normalized, 1e-5f) << c.set;
        // The bar starts at x 100 and is 200 wide, so a normalized 0.26 puts the fill's right edge
        // at 152.
        EXPECT_NEAR(
            fill.GetComponent<Engine::UI::RectTransform>()->GetCanvasRect().Max.x, 100 + 200 * c.normalized, 1e-3f);
    }
    EXPECT_EQ(changes, (std::vector<float> { 15, 20, 10, 12, 13, 12.6f }));
    slider.SetValue(12.6f);
    EXPECT_EQ(changes.size(), 6u) << "setting the same value raises nothing";
}

TEST_F(Widgets, PressingASliderSetsItsValueFromThePointer)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& bar = Box(canvas, "Bar", { 100, 100 }, { 200, 20 });
    bar.AddComponent<Engine::UI::Image>();
    Slider& slider = bar.AddComponent<Slider>();

    // x 150 is 50 units into the 200-wide bar, hence 0.25.
    Press({ 150, 110 });
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.25f);
    // 160 of 200 units gives 0.8; y 130 is above the bar's top edge at 120, yet the drag still
    // counts.
    MoveTo({ 260, 130 }); // dragged on, off the bar vertically
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.8f);
    // 300 of 200 units would be 1.5, which clamps to 1.
    MoveTo({ 400, 130 });
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    Release({ 400, 130 });

    // The same point now measures from the right edge: 1 - 0.25 = 0.75.
    slider.Direction = Engine::UI::SliderDirection::RightToLeft;
    Tap({ 150, 110 });
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
    slider.Interactable = false;
    // An accepted tap here would give 0.25, so an unchanged 0.75 shows that it was ignored.
    Tap({ 250, 110 });
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
}

TEST_F(Widgets, ShineSweepsWhilePlayingAndClearsWhenStopped)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& card = Box(canvas, "Card", { 0, 0 }, { 100, 100 });
    auto& image = card.AddComponent<Engine::UI::Image>();
    auto& shine = card.AddComponent<Engine::UI::ShineEffect>();
    shine.Duration = 0.5f;
    shine.Interval = 0.5f;

    world.Frames(2);
    EXPECT_FALSE(image.ShineOn);
    shine.Play();
    // Halfway through the 0.5 s sweep; the wide bounds on the position leave room for frame steps.
    world.RunFor(0.25);
    EXPECT_TRUE(image.ShineOn);
    EXPECT_GT(image.ShinePosition, 0.3f);
    EXPECT_LT(image.ShinePosition, 0.7f);
    world.RunFor(0.5); // resting between sweeps
    EXPECT_FALSE(image.ShineOn);
    // 1.25 s after Play: one full sweep and rest take 1 s, so the second sweep is halfway through.
    world.RunFor(0.5);
    EXPECT_TRUE(image.ShineOn) << "the next sweep";
    shine.Stop();
    world.Frames(1);
    EXPECT_FALSE(image.ShineOn);
    EXPECT_FALSE(shine.IsPlaying());
}

TEST_F(Widgets, DrawColourMultipliesTintAndNestedGroupAlphas)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& outer = Box(canvas, "Outer", { 0, 0 }, { 100, 100 });
    outer.AddComponent<Engine::UI::CanvasGroup>().Alpha = 0.5f;
    Engine::GameObject& inner = Box(outer, "Inner", { 0, 0 }, { 100, 100 });
    inner.AddComponent<Engine::UI::CanvasGroup>().Alpha = 0.5f;
    auto& image = inner.AddComponent<Engine::UI::Image>();
    image.Color = { 1.0f, 0.5f, 1.0f, 0.8f };
    image.Tint = { 0.5f, 1.0f, 1.0f, 1.0f };

    // Per channel: red 1 x 0.5, green 0.5 x 1, blue 1 x 1, and alpha 0.8 x 1 x 0.5 x 0.5 = 0.2.
    EXPECT_EQ(image.GetDrawColor(), (Engine::Color { 0.5f, 0.5f, 1.0f, 0.2f }));
    const auto items = Events().CollectDrawItems();
    ASSERT_EQ(items.size(), 1u);
    // The item's Alpha carries just the two groups' product, 0.5 x 0.5, without the image's own
    // 0.8.
    EXPECT_FLOAT_EQ(items[0].Alpha, 0.25f);
    // Screen y runs down, so a box at canvas y 0 to 100 becomes 980 to 1080.
    EXPECT_EQ(items[0].ScreenRect, (Engine::UI::Rect { { 0, 980 }, { 100, 1080 } }));
}

} // namespace

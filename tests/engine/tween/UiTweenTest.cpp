/*
 * Plays the tweens that write UI components and checks that each changes only its own part, such
 * as alpha without the rest of the colour. The fixture puts an image, a canvas group and a rect
 * transform on one object and a text on its child. Tests start tweens on these, step the world,
 * then read the component fields directly. The cases of the table share one fixture and run in
 * order, so each starts from what the earlier ones left.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Tweens;
using namespace Engine::UI;

void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Members are public: the case tables below reach them from plain lambdas.
class UiTweens : public testing::Test {
public:
    // The image starts opaque and the text transparent, so a fade out and a fade in both have a
    // way to go. The colour channels differ from one another, so swapped or overwritten ones show
    // up.
    UiTweens()
        : node(world->CreateObject("Panel"))
        , image(node.AddComponent<Image>())
        , group(node.AddComponent<CanvasGroup>())
        , box(node.AddComponent<RectTransform>())
        , text(node.CreateChild("Label").AddComponent<Text>())
        , tweens(world->GetSystem<Tweens>())
    {
        image.Color = { 0.2f, 0.4f, 0.6f, 1.0f };
        text.Color = { 1.0f, 0.5f, 0.0f, 0.0f };
        box.AnchoredPosition = { 10.0f, 20.0f };
    }

    // Declared first because the references below are initialized from it, in the order of
    // declaration.
    Testing::TestWorld world;
    Engine::GameObject& node;
    Image& image;
    CanvasGroup& group;
    RectTransform& box;
    Text& text;
    Tweens& tweens;
};

// The start and the check receive the fixture as an argument, since the table's lambdas capture
// nothing.
struct UiCase {
    const char* name;
    std::function<void(UiTweens&)> start;
    std::function<void(UiTweens&)> check;
};

TEST_F(UiTweens, EveryKindEndsOnItsGoalAndLeavesTheRestAlone)
{
    const UiCase cases[] = {
        { "image fade keeps the colour", [](UiTweens& f) { f.tweens.Fade(f.image, 0.0f, 0.5); },
            [](UiTweens& f) {
                ExpectColor(f.image.Color, { 0.2f, 0.4f, 0.6f, 0.0f });
            } },
        { "text fade in", [](UiTweens& f) { f.tweens.Fade(f.text, 1.0f, 0.5).SetEase(Ease::InQuart); },
            [](UiTweens& f) {
                ExpectColor(f.text.Color, { 1.0f, 0.5f, 0.0f, 1.0f });
            } },
        { "group fade", [](UiTweens& f) { f.tweens.Fade(f.group, 0.0f, 0.4); },
            [](UiTweens& f) { EXPECT_FLOAT_EQ(f.group.Alpha, 0.0f); } },
        { "colour",
            [](UiTweens& f) {
                f.tweens.ToColor(f.image, Color { 0.0f, 0.0f, 0.0f, 0.0f }, 0.5);
            },
            [](UiTweens& f) {
                ExpectColor(f.image.Color, { 0.0f, 0.0f, 0.0f, 0.0f });
            } },
        { "fill", [](UiTweens& f) { f.tweens.Fill(f.image, 0.0f, 0.5).SetEase(Ease::Linear); },
            [](UiTweens& f) { EXPECT_FLOAT_EQ(f.image.FillAmount, 0.0f); } },
        { "anchored move",
            [](UiTweens& f) {
                f.tweens.AnchorMove(f.box, { -5.0f, 0.0f }, 0.5);
            },
            [](UiTweens& f) {
                EXPECT_EQ(f.box.AnchoredPosition, (Engine::Vec2 { -5.0f, 0.0f }));
            } },
        { "anchored x keeps y",
            [](UiTweens& f) {
                // The previous case left the box at (-5, 0); without this reset the check for a
                // kept y of 20 would fail.
                f.box.AnchoredPosition = { 10.0f, 20.0f };
                f.tweens.AnchorMoveX(f.box, 300.0f, 0.5).SetEase(Ease::OutQuart);
            },
            [](UiTweens& f) {
                EXPECT_EQ(f.box.AnchoredPosition, (Engine::Vec2 { 300.0f, 20.0f }));
            } },
    };
    for (const UiCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        // Longer than the slowest case of 0.5 s, so each tween has ended and the count below must
        // be back at zero before the next case starts.
        world.RunFor(0.6);
        c.check(*this);
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(UiTweens, FadeAndColourOfOneImageRunSideBySide)
{
    // A colour tween of rgb would undo an alpha fade if either wrote the whole colour
    // from a stale copy; the fade touches only alpha.
    tweens.Fade(image, 0.0f, 1.0).SetEase(Ease::Linear);
    // Writes just the red channel into the live colour. At half time red is 0.2 + 0.8 * 0.5 = 0.6,
    // while alpha has gone from 1 to 0.5.
    tweens.To(image, 0.2f, 1.0f, 1.0, [this](float r) { image.Color.r = r; }).SetEase(Ease::Linear);
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(image.Color.a, 0.5f);
    EXPECT_FLOAT_EQ(image.Color.r, 0.6f);
}

TEST_F(UiTweens, CountdownFillRunsLinearlyAndOvershootingEasesStayInRange)
{
    image.FillAmount = 1.0f;
    tweens.Fill(image, 0.0f, 3.0 - 0.15).SetEase(Ease::Linear);
    world.RunFor(1.5);
    // 1.5 s of 2.85 s are gone, which leaves a fill of about 0.474.
    EXPECT_FLOAT_EQ(image.FillAmount, 1.0f - 1.5f / 2.85f);
    // Brings the total to 3 s, past the 2.85 s, so the next fill starts from 0 with no other tween
    // writing the same field.
    world.RunFor(1.5);

    tweens.Fill(image, 1.0f, 1.0).SetEase(Ease::OutBack);
    // OutBack reaches about 1.088 at half time, and from 0 to 1 the fill would follow it, so the
    // result has to be limited to 1. Seventy frames also cover some time after the end at frame
    // 60.
    for (int frame = 0; frame < 70; ++frame) {
        world.Frames(1);
        EXPECT_LE(image.FillAmount, 1.0f);
        EXPECT_GE(image.FillAmount, 0.0f);
    }
    EXPECT_FLOAT_EQ(image.FillAmount, 1.0f);
}

TEST_F(UiTweens, AFadeDiesWithItsImageButNotWithItsSibling)
{
    Engine::TweenHandle imageFade = tweens.Fade(image, 0.0f, 1.0);
    Engine::TweenHandle groupFade = tweens.Fade(group, 0.0f, 1.0);
    // Destroys only the component, not its object. The group on the same object lives on, and its
    // fade must keep playing; the image reference must not be used after this.
    world->Destroy(image);
    world.Frames(2);
    EXPECT_FALSE(imageFade.IsActive());
    EXPECT_TRUE(groupFade.IsPlaying());
}

} // namespace

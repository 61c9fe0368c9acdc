/*
 * Feeds pointer and key input to the UI and checks which graphic is hit, what the buttons report
 * and how they are tinted. Hit tests ask Events().Raycast directly and need no frame. Click tests
 * queue input, let the world run frames, and then read log, where the fixture's buttons leave
 * entries such as "A down" and "A click" in the order they happen. As log keeps growing within a
 * test, it has to be cleared before a new sequence is compared.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Vec2;
using Engine::UI::Button;
using Engine::UI::CanvasGroup;
using Engine::UI::Graphic;
using Strings = std::vector<std::string>;

class Pointer : public Testing::UiFixture {
protected:
    // Takes a canvas point so that tests can use the same numbers they lay boxes out with, and
    // converts it because Raycast works in screen pixels. A miss gives a null graphic, turned into
    // an empty name, so "" in the tables below means that nothing was hit.
    std::string HitAt(Vec2 canvas)
    {
        const Graphic* hit = Events().Raycast(Screen(canvas));
        return hit ? hit->GetGameObject().GetName() : "";
    }
};

TEST_F(Pointer, HitsTheTopmostTargetThroughNestedBoxes)
{
    // Back canvas: a panel at (100,100) 600x400 holding a button at (50,300) inside
    // it, i.e. canvas (150..350, 400..480). A later sibling overlaps its right part.
    Engine::GameObject& back = MakeCanvas("Back");
    Engine::GameObject& panel = Box(back, "Panel", { 100, 100 }, { 600, 400 });
    panel.AddComponent<Engine::UI::Image>();
    MakeButton(panel, "Left", { 50, 300 }, { 200, 80 });
    // Spans canvas x 300..500, so it shares the strip 300..350 with "Left"; the point (320, 440)
    // falls in that strip.
    MakeButton(panel, "Right", { 200, 300 }, { 200, 80 });
    Engine::GameObject& label = Box(panel, "Label", { 420, 20 }, { 100, 50 });
    label.AddComponent<Engine::UI::Text>(); // texts take no hits by default
    // The front canvas is made before the back canvas's last button: it is above by
    // its sorting order, not by order of making.
    Engine::GameObject& front = MakeCanvas("Front", 5);
    // The badge covers canvas x 600..680 and y 450..530, and the late button x 620..660 and y
    // 460..500. The point (640, 480) is therefore inside both, and the order of the canvases has
    // to decide.
    MakeButton(front, "Badge", { 600, 450 }, { 80, 80 });
    MakeButton(back, "LateBackButton", { 620, 460 }, { 40, 40 });

    struct Case {
        Vec2 at;
        std::string hit;
    };
    const std::vector<Case> cases = {
        { { 160, 410 }, "Left" }, { { 260, 440 }, "Left" },
        { { 320, 440 }, "Right" }, // both buttons here: the later sibling is on top
        { { 490, 470 }, "Right" }, { { 520, 470 }, "Panel" }, // past the right button, still on the panel
        { { 450, 140 }, "Panel" }, // under the label, which is no target
        { { 640, 480 }, "Badge" }, // higher sorting order beats a later back button
        { { 650, 500 }, "Badge" }, { { 690, 480 }, "Panel" }, // right of the badge, panel again
        { { 720, 300 }, "" }, // outside everything
        { { 160, 1080 - 410 }, "" }, // where the button would be with y not flipped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt(c.at), c.hit) << c.at.x << "," << c.at.y;
    }
}

TEST_F(Pointer, HitsFollowTheCanvasScaleOnASmallerScreen)
{
    Events().SetScreen({ 1280, 720 }); // two thirds of the reference
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    // At two thirds this is 200x100 pixels in the bottom-left corner, screen x 0..200 and y
    // 620..720. The cases probe just inside at (199, 621) and just outside at x 210 and y 610.
    MakeButton(canvas, "Corner", { 0, 0 }, { 300, 150 });
    // Canvas x 860..1060 becomes screen x 573.3..706.7, which is why 575 hits and 570 misses. The
    // box is centred on the screen, so flipping y leaves its rows at 326.7..393.3.
    MakeButton(canvas, "Centre", { 860, 490 }, { 200, 100 });

    struct Case {
        Vec2 screen;
        std::string hit;
    };
    const std::vector<Case> cases = {
        { { 100, 700 }, "Corner" },
        { { 199, 621 }, "Corner" },
        { { 210, 700 }, "" },
        { { 100, 610 }, "" },
        { { 100, 20 }, "" }, // the corner's place with y not flipped
        { { 640, 360 }, "Centre" },
        { { 575, 330 }, "Centre" },
        { { 570, 360 }, "" },
    };
    for (const Case& c : cases) {
        const Graphic* hit = Events().Raycast(c.screen);
        EXPECT_EQ(hit ? hit->GetGameObject().GetName() : "", c.hit) << c.screen.x << "," << c.screen.y;
    }
    // The raycasts above add nothing to log, so these are its first entries. The pointer drifts
    // ten pixels between press and release but stays on the button, and that still counts as a
    // click.
    Input().PressPointer({ 640, 360 });
    world.Frames(1);
    Input().ReleasePointer({ 650, 365 });
    world.Frames(1);
    EXPECT_EQ(log, (Strings { "Centre down", "Centre up", "Centre click" }));
}

TEST_F(Pointer, CanvasGroupsAndCanvasesGateHits)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Under", { 0, 0 }, { 300, 300 });
    Engine::GameObject& popup = Box(canvas, "Popup", { 0, 0 }, { 300, 300 });
    popup.AddComponent<Engine::UI::Canvas>();
    auto& group = popup.AddComponent<CanvasGroup>();
    Engine::GameObject& inner = Box(popup, "Inner", { 0, 0 }, { 300, 300 });
    // Covers canvas 100..200 on both axes, inside the larger "Under". The popup comes later among
    // the siblings, so "Over" wins at the middle point until some gate above it is closed.
    MakeButton(inner, "Over", { 100, 100 }, { 100, 100 });
    const Vec2 middle { 150, 150 };

    EXPECT_EQ(HitAt(middle), "Over");
    group.BlocksRaycasts = false;
    EXPECT_EQ(HitAt(middle), "Under") << "a group that does not block lets hits through";
    group.BlocksRaycasts = true;
    // The outer group blocks again here, so the miss comes from the inner group alone: one
    // non-blocking group anywhere on the chain is enough to let hits through.
    inner.AddComponent<CanvasGroup>().BlocksRaycasts = false;
    EXPECT_EQ(HitAt(middle), "Under") << "an inner group counts too";
    // Stops the climb at this group, so its own BlocksRaycasts, switched back on next, decides for
    // "Over" whatever the popup's group says.
    inner.GetComponent<CanvasGroup>()->IgnoreParentGroups = true;
    inner.GetComponent<CanvasGroup>()->BlocksRaycasts = true;
    group.BlocksRaycasts = false;
    EXPECT_EQ(HitAt(middle), "Over") << "ignoring parent groups shields it from the outer switch";
    // Each gate is opened again before the next one is closed, so that every "Under" below has a
    // single cause.
    group.BlocksRaycasts = true;

    popup.GetComponent<Engine::UI::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(middle), "Under") << "a hidden canvas hides its subtree";
    popup.GetComponent<Engine::UI::Canvas>()->SetEnabled(true);
    inner.SetActive(false);
    EXPECT_EQ(HitAt(middle), "Under");
    inner.SetActive(true);
    inner.Find("Over")->GetComponent<Engine::UI::Image>()->RaycastTarget = false;
    EXPECT_EQ(HitAt(middle), "Under");
}

TEST_F(Pointer, NestedCanvasWithOverrideSortingDrawsAboveLaterSiblings)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& tooltip = Box(canvas, "Tooltip", { 0, 0 }, { 200, 200 });
    auto& nested = tooltip.AddComponent<Engine::UI::Canvas>();
    MakeButton(tooltip, "Tip", { 0, 0 }, { 200, 200 });
    MakeButton(canvas, "Later", { 0, 0 }, { 200, 200 });

    // Without an override the nested canvas keeps its place among its siblings, and the button
    // made later covers it.
    EXPECT_EQ(HitAt({ 100, 100 }), "Later");
    nested.OverrideSorting = true;
    nested.SortingOrder = 1;
    EXPECT_EQ(HitAt({ 100, 100 }), "Tip");
    // Draw items come back to front, the reverse of hit priority, so the graphic that wins the
    // raycast has to be the last item. Tooltip and the canvases carry no graphic, which leaves the
    // two buttons' items.
    const auto items = Events().CollectDrawItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.back().Graphic->GetGameObject().GetName(), "Tip") << "drawn last";
}

TEST_F(Pointer, ClickNeedsDownAndUpOnTheSameButton)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "A", { 0, 0 }, { 100, 100 });
    Button& b = MakeButton(canvas, "B", { 200, 0 }, { 100, 100 });
    Engine::GameObject& caption = Box(b.GetGameObject(), "Caption", { 10, 10 }, { 80, 30 });
    // Makes the caption the graphic that is hit instead of the button's own image. The press then
    // has to find its button among the caption's parents.
    caption.AddComponent<Engine::UI::Text>().RaycastTarget = true;

    struct Case {
        const char* what;
        Vec2 down;
        Vec2 up;
        Strings expected;
    };
    // Press and release are matched by button, not by graphic: (220, 20) is on the caption and
    // (280, 80) on B outside it, yet that is a click. The up goes to the button that was pressed,
    // so A hears it even when the pointer ends over B, and B hears nothing.
    const std::vector<Case> cases = {
        { "tap on A", { 50, 50 }, { 60, 40 }, { "A down", "A up", "A click" } },
        { "down on A, up on B", { 50, 50 }, { 250, 50 }, { "A down", "A up" } },
        { "down outside, up on A", { 150, 50 }, { 50, 50 }, {} },
        { "down on A, up outside", { 50, 50 }, { 150, 50 }, { "A down", "A up" } },
        { "tap on B's caption", { 220, 20 }, { 230, 25 }, { "B down", "B up", "B click" } },
        { "down on the caption, up on B", { 220, 20 }, { 280, 80 }, { "B down", "B up", "B click" } },
    };
    for (const Case& c : cases) {
        log.clear();
        Press(c.down);
        Release(c.up);
        EXPECT_EQ(log, c.expected) << c.what;
    }

    log.clear();
    // Both events wait for the same frame, so they must be handled one by one in order; looking
    // just at the final pointer state would miss the tap.
    Input().PressPointer(Screen({ 50, 50 }));
    Input().ReleasePointer(Screen({ 50, 50 }));
    world.Frames(1);
    EXPECT_EQ(log, (Strings { "A down", "A up", "A click" })) << "a tap within one frame still clicks";
}

TEST_F(Pointer, APressOnANonInteractableButtonIsADisabledClick)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Button& own = MakeButton(canvas, "Own", { 0, 0 }, { 100, 100 });
    Engine::GameObject& locked = Box(canvas, "Locked", { 200, 0 }, { 100, 100 });
    // Interactable on a group reaches the buttons below it without touching their own setting, so
    // this test has one button disabled directly and one through its parent.
    locked.AddComponent<CanvasGroup>().Interactable = false;
    Button& grouped = MakeButton(locked, "Grouped", { 0, 0 }, { 100, 100 });

    own.SetInteractable(false);
    Tap({ 50, 50 });
    Tap({ 250, 50 });
    // A disabled button still takes the hit and reports down and up. What changes is the last
    // entry, which is "disabled" in place of "click".
    EXPECT_EQ(
        log, (Strings { "Own down", "Own up", "Own disabled", "Grouped down", "Grouped up", "Grouped disabled" }));
    EXPECT_FALSE(grouped.IsInteractable());
    EXPECT_EQ(grouped.GetTargetGraphic()->Tint, grouped.DisabledColor) << "drawn disabled through its group";

    log.clear();
    own.SetInteractable(true);
    locked.GetComponent<CanvasGroup>()->Interactable = true;
    // A frame runs before the tint is read, so the test does not demand that a change on the group
    // recolours the button at once.
    world.Frames(1);
    EXPECT_EQ(grouped.GetTargetGraphic()->Tint, grouped.NormalColor);
    Tap({ 50, 50 });
    Tap({ 250, 50 });
    EXPECT_EQ(log, (Strings { "Own down", "Own up", "Own click", "Grouped down", "Grouped up", "Grouped click" }));
}

TEST_F(Pointer, PressedButtonIsTintedAndHidingItEndsThePress)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "A", { 0, 0 }, { 100, 100 });
    Press({ 50, 50 });
    EXPECT_EQ(button.GetTargetGraphic()->Tint, button.PressedColor);
    // Hiding has to drop the press immediately, since IsPressed is read with no frame in between.
    button.GetGameObject().SetActive(false);
    EXPECT_FALSE(button.IsPressed());
    // Shown again before the release, so the pointer comes up over a visible A. The missing "A up"
    // then proves that the press was forgotten, not merely that the button could not be hit.
    button.GetGameObject().SetActive(true);
    Release({ 50, 50 });
    EXPECT_EQ(log, (Strings { "A down" })) << "a hidden button hears nothing more of the press";
    EXPECT_EQ(button.GetTargetGraphic()->Tint, button.NormalColor);
}

TEST_F(Pointer, ReportsWhetherThePointerIsOverUI)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& bar = Box(canvas, "Bar", { 0, 0 }, { 1920, 200 });
    // An image without a button is enough to count as UI under the pointer.
    bar.AddComponent<Engine::UI::Image>();

    Input().MovePointer(Screen({ 500, 100 }));
    EXPECT_TRUE(Events().IsPointerOverUI());
    Input().MovePointer(Screen({ 500, 300 }));
    EXPECT_FALSE(Events().IsPointerOverUI());
    // Back over the bar first, so the group added next is what makes the answer false. The answer
    // follows the pointer without a frame being run.
    Input().MovePointer(Screen({ 500, 100 }));
    bar.AddComponent<CanvasGroup>().BlocksRaycasts = false;
    EXPECT_FALSE(Events().IsPointerOverUI());
}

TEST_F(Pointer, BackKeyRaisesBackPressedOncePerPress)
{
    int raised = 0;
    // The handler refers to a local variable, which has to outlive the frames run below.
    Events().BackPressed.Add([&] { ++raised; });
    Input().PressKey(Engine::Key::Back);
    world.Frames(3);
    EXPECT_EQ(raised, 1) << "held for three frames";
    // Release and press arrive in the same frame. That still counts as a new press, although the
    // key is down at the end of both this frame and the last.
    Input().ReleaseKey(Engine::Key::Back);
    Input().PressKey(Engine::Key::Back);
    world.Frames(1);
    EXPECT_EQ(raised, 2);
}

} // namespace

/*
 * Checks the UI root and a button helper in small worlds. The root tests cover that there is only
 * one root, that it lives through a scene load, builds the lobby view and keeps views under names.
 * The last test follows a button's colours as it is disabled and enabled.
 */
#include "PopupFixture.h"
#include "engine/ui/Image.h"
#include "game/ui/views/ColorChangedButtonSetter.h"
#include "game/values/Color.h"

#include <gtest/gtest.h>

namespace {

using Testing::PopupWorld;

TEST(ViewMaker, ASecondRootDestroysItselfAndTheFirstStaysInCharge)
{
    PopupWorld game;
    UI::ViewMaker& first = UI::ViewMaker::Instance(game.World());
    Engine::GameObject& again = game.World().CreateObject("UIRoot");
    // The two canvases are made before the component is added, so the second root is complete and
    // is turned away only for being second.
    for (const char* name : { "Canvas", "FrontCanvas" }) {
        again.CreateChild(name).AddComponent<Engine::UI::RectTransform>();
    }
    again.AddComponent<UI::ViewMaker>();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // `again` may no longer be used.
    const Engine::Ref<Engine::GameObject> second(&again);
    game.Frames().Frames(1);
    EXPECT_FALSE(second) << "the second root's object is destroyed";
    EXPECT_EQ(&first, &UI::ViewMaker::Instance(game.World()));
    EXPECT_NE(nullptr, first.GetGameObject().Find("FrontCanvas"));
}

TEST(ViewMaker, TheUIRootSurvivesASceneLoad)
{
    PopupWorld game;
    UI::ViewMaker& root = UI::ViewMaker::Instance(game.World());
    game.LoadScene(1);
    // The same address means the root was kept and not made anew for the scene.
    EXPECT_EQ(&root, &UI::ViewMaker::Instance(game.World()));
    EXPECT_NE(nullptr, game.World().Find("UIRoot/FrontCanvas"));
}

// Uses a plain TestWorld so that no root exists yet. The scene is loaded and flushed first,
// because the root must find itself in the lobby when it is made.
TEST(ViewMaker, ARootMadeInTheLobbyBuildsTheLobbyViewUnderItself)
{
    Testing::TestWorld world;
    world->GetScenes().Register(1, "main", [](Engine::World&, Engine::Scene&) {});
    world->GetScenes().LoadScene(1);
    world->FlushPending();
    // An empty template is enough, as only the child's name is checked.
    world->GetTemplates().Register("IntroAndLobby", [](Engine::GameObject&) {});
    Engine::GameObject& root = world->CreateObject("UIRoot");
    root.CreateChild("Canvas");
    root.CreateChild("FrontCanvas");
    root.AddComponent<UI::ViewMaker>();
    // No frame is run before this, so the lobby view must be made while the component is being
    // added.
    EXPECT_NE(nullptr, root.Find("IntroAndLobby"));
}

TEST(ViewMaker, SavedViewsAreFoundByNameUntilReplacedOrGone)
{
    PopupWorld game;
    UI::ViewMaker& maker = UI::ViewMaker::Instance(game.World());
    Engine::GameObject& list = maker.GetDefaultParent().CreateChild("Passives");
    auto& image = list.AddComponent<Engine::UI::Image>();
    EXPECT_FALSE(maker.Have("PassiveList"));
    maker.SaveView("PassiveList", image);
    EXPECT_EQ(&image, maker.GetView<Engine::UI::Image>("PassiveList"));
    // The name is known but the view is an Image, so asking for a Text gives null.
    EXPECT_EQ(nullptr, maker.GetView<Engine::UI::Text>("PassiveList"));

    Engine::GameObject& other = maker.GetDefaultParent().CreateChild("Other");
    auto& replacement = other.AddComponent<Engine::UI::Image>();
    maker.SaveView("PassiveList", replacement);
    EXPECT_EQ(&replacement, maker.GetView<Engine::UI::Image>("PassiveList"));

    // The object of the replacement goes, while the first image is still alive. The name must then
    // be free and not fall back to the older view.
    game.World().Destroy(other);
    game.Frames().Frames(1);
    EXPECT_FALSE(maker.Have("PassiveList"));
}

// Follows the button's own image and an inactive child's through disabling, enabling and a forced
// look. The icon starts with a colour of its own, so that a tint can be told from a plain
// overwrite.
TEST(ColorChangedButtonSetter, ADisabledButtonLooksPressedOverItsOwnColours)
{
    PopupWorld game;
    Engine::GameObject& node = game.World().CreateObject("Buy");
    node.AddComponent<Engine::UI::RectTransform>();
    auto& body = node.AddComponent<Engine::UI::Image>();
    node.AddComponent<Engine::UI::Button>();
    Engine::GameObject& icon = node.CreateChild("Icon");
    icon.SetActive(false);
    auto& iconImage = icon.AddComponent<Engine::UI::Image>();
    iconImage.Color = { 1.0f, 0.5f, 0.0f, 0.5f };
    auto& setter = node.AddComponent<UI::ColorChangedButtonSetter>();

    setter.SetButtonEnable(false);
    EXPECT_FALSE(setter.IsEnable);
    EXPECT_EQ(Values::Color::pressed, body.Color);
    // The icon's colour is scaled by 0.54 and its alpha is kept: 1.0 becomes 0.54, 0.5 becomes
    // 0.27, 0 stays 0, and the alpha remains 0.5.
    EXPECT_EQ((Engine::Color { 0.54f, 0.27f, 0.0f, 0.5f }), iconImage.Color) << "inactive images are tinted too";

    // Enabling must bring back the exact starting colours, so the tint can't build up over
    // repeated calls.
    setter.SetButtonEnable(true);
    EXPECT_EQ(Engine::Color::White(), body.Color);
    EXPECT_EQ((Engine::Color { 1.0f, 0.5f, 0.0f, 0.5f }), iconImage.Color);

    // The second argument asks for the pressed look while the button stays enabled.
    setter.SetButtonEnable(true, true);
    EXPECT_TRUE(setter.IsEnable);
    EXPECT_EQ(Values::Color::pressed, body.Color) << "the look can be set apart from the state";
}

} // namespace

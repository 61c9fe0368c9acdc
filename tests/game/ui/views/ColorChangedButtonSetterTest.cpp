#include "game/ui/views/ColorChangedButtonSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/views/ColorChanger.h"
#include "game/values/Color.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A button on an object not yet active, as a hidden panel's button is: its setter and
// colour changer have not woken when the panel that holds it sets it up.
struct SleepingButton {
    explicit SleepingButton(Engine::World& world, bool changerFirst)
        : object(world.CreateObject("Button"))
    {
        object.SetActive(false);
        object.AddComponent<Engine::UI::RectTransform>();
        image = &object.AddComponent<Engine::UI::Image>();
        object.AddComponent<Engine::UI::Button>();
        // Both orders a template may give: the changer before the setter, or none at
        // all, so the setter adds its own when it wakes.
        if (changerFirst) {
            object.AddComponent<UI::ColorChanger>();
        }
        setter = &object.AddComponent<UI::ColorChangedButtonSetter>();
    }

    Engine::GameObject& object;
    Engine::UI::Image* image = nullptr;
    UI::ColorChangedButtonSetter* setter = nullptr;
};

class ColorChangedButtonSetterTest : public testing::TestWithParam<bool> { };

TEST_P(ColorChangedButtonSetterTest, SetBeforeItWakesItKeepsTheStateAndShowsTheLookOnceAwake)
{
    Testing::TestWorld world;
    SleepingButton button(world.World(), GetParam());

    button.setter->SetButtonEnable(false);
    EXPECT_FALSE(button.setter->IsEnable);
    EXPECT_EQ(button.image->Color, Engine::Color::White()) << "nothing is drawn differently while asleep";

    button.object.SetActive(true);
    EXPECT_EQ(button.image->Color, Values::Color::pressed) << "the disabled look once awake";

    button.setter->SetButtonEnable(true);
    EXPECT_TRUE(button.setter->IsEnable);
    EXPECT_EQ(button.image->Color, Engine::Color::White());
}

INSTANTIATE_TEST_SUITE_P(Orders, ColorChangedButtonSetterTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "ChangerInTemplate" : "ChangerAddedOnWake"; });

TEST(ColorChangerTest, APressedLookAskedBeforeAwakeIsGivenOverEachImagesOwnColour)
{
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("Tab");
    object.SetActive(false);
    Engine::GameObject& child = object.CreateChild("Icon");
    auto& image = child.AddComponent<Engine::UI::Image>();
    constexpr Engine::Color grey { 0.5f, 0.5f, 0.5f, 1.0f };
    image.Color = grey;
    auto& changer = object.AddComponent<UI::ColorChanger>();

    changer.Change(true);
    object.SetActive(true);
    EXPECT_EQ(image.Color, grey * Values::Color::pressed);
    changer.Change(false);
    EXPECT_EQ(image.Color, grey) << "its own colour back, not white";
}

} // namespace

/*
 * Tests the widgets that fit the canvas to the screen, pick battle backgrounds, animate buttons
 * and fill bars. Pure choices, such as the scaler match and the background draw, are called as
 * static functions; the other widgets are put on objects in a test world and judged by the
 * components they change. The button tests share a fixture that wires up sound and records the
 * scale in the middle of a press.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/BackgroundManager.h"
#include "game/ui/widgets/BackgroundSetter.h"
#include "game/ui/widgets/EffectButton.h"
#include "game/ui/widgets/ImageSetSlider.h"
#include "game/ui/widgets/ResolutionSetter.h"
#include "game/ui/widgets/SpriteSetSlider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

struct ScreenCase {
    int width;
    int height;
    float match; // 0 width, 1 height
};

// Narrower than 16:9 matches the width, 16:9 and wider the height.
const ScreenCase ScreenCases[] = {
    { 1920, 1080, 1.0f },
    { 1280, 720, 1.0f },
    { 2400, 1080, 1.0f },
    { 1440, 1080, 0.0f },
    { 1024, 768, 0.0f },
    { 1919, 1080, 0.0f },
    { 1080, 1920, 0.0f },
    { 7680, 4321, 0.0f },
};

TEST(CanvasScalerRule, MatchesTheWidthOnlyOnScreensNarrowerThanTheReference)
{
    Testing::TestWorld world;
    Engine::GameObject& canvas = world->CreateObject("Canvas");
    // The setter must not wake yet: the loop below works on the scaler alone, and waking is tested
    // afterwards.
    canvas.SetActive(false);
    auto& scaler = canvas.AddComponent<Engine::UI::CanvasScaler>();
    canvas.AddComponent<UI::ResolutionSetter>();
    for (const ScreenCase& c : ScreenCases) {
        const Engine::UI::Screen screen { c.width, c.height };
        // The near misses fix the boundary exactly. For 1919x1080, 1919 * 9 = 17271 is below 1080
        // * 16 = 17280, so the width is matched; for 7680x4321, 69120 is below 69136, with the
        // same result. A rule that rounded the ratio could get these wrong.
        EXPECT_EQ(UI::ResolutionSetter::MatchFor(c.width, c.height), c.match) << c.width << "x" << c.height;
        // The engine's own aspect rule agrees.
        scaler.MatchByAspect = true;
        EXPECT_EQ(scaler.GetMatch(screen), c.match) << c.width << "x" << c.height;
    }

    // The screen is set before the canvas wakes, so the setter finds it on waking. The loop left
    // MatchByAspect true; finding it false afterwards shows that the setter replaced the engine's
    // rule with a fixed match, 0 for this 4:3 screen.
    world->GetSystem<Engine::UI::EventSystem>().SetScreen({ 1024, 768 });
    canvas.SetActive(true);
    EXPECT_FALSE(scaler.MatchByAspect);
    EXPECT_EQ(scaler.MatchWidthOrHeight, 0.0f);
    // Matching the width: 1024 / 1920 screen pixels per canvas unit.
    EXPECT_FLOAT_EQ(scaler.GetScaleFactor({ 1024, 768 }), 1024.0f / 1920.0f);
}

TEST(BackgroundChoice, TheTutorialAlwaysFightsOnTheField)
{
    // A fixed seed makes the draws the same on each run; fifty of them would hardly all land on
    // Field by chance.
    Engine::Random random(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(UI::BackgroundManager::Choose(true, random), UI::Background::Field);
    }
}

TEST(BackgroundChoice, AfterTheTutorialEveryBackgroundComesUp)
{
    Engine::Random random(7);
    std::array<int, 4> seen {};
    for (int i = 0; i < 400; ++i) {
        // Using at() throws on an index beyond the four counters, so a fifth background would fail
        // here instead of writing past the array.
        ++seen.at(static_cast<std::size_t>(UI::BackgroundManager::Choose(false, random)));
    }
    for (const int count : seen) {
        // An even choice gives about 100 of the 400 draws to each background. The bound of 60
        // leaves room for chance but catches one that is missing or rare.
        EXPECT_GT(count, 60);
    }
}

// Sets up one button with distinct sounds for a normal and a disabled click, so the audio log
// tells which path a press took.
class EffectButtonTest : public ::testing::Test {
protected:
    EffectButtonTest()
    {
        _sound = &_world->CreateObject("Sound").AddComponent<UI::SoundManager>();
        Engine::GameObject& object = _world->CreateObject("Button");
        // The object stays inactive until both sounds are set, so the effect wakes with its final
        // settings.
        object.SetActive(false);
        _button = &object.AddComponent<Engine::UI::Button>();
        _effect = &object.AddComponent<UI::EffectButton>();
        _effect->onClickSound = UI::EffectSound::PlayButton;
        _effect->onDisableClickSound = UI::EffectSound::Defeat;
        object.SetActive(true);
        _world.Frames(1);
    }

    // The scale is read between down and up, since the release starts the way back to full size.
    // Pass false for a release away from the button.
    void Press(bool clickOver)
    {
        const Engine::UI::PointerEventData event;
        _button->OnPointerDown(event);
        _pressedScale = _effect->GetTransform().GetLocalScale();
        _button->OnPointerUp(event, clickOver);
    }

    // Counts the plays of one sound since the world began; the enum value is first turned into the
    // clip name that the log holds.
    int Plays(UI::EffectSound sound)
    {
        const auto& events
            = static_cast<Engine::HeadlessAudio&>(_world->GetSystem<Engine::Audio>().GetBackend()).GetEvents();
        const std::string clip = UI::SoundManager::ClipFor(sound);
        return static_cast<int>(std::count_if(events.begin(), events.end(),
            [&](const auto& e) { return e.Type == Engine::AudioEvent::Kind::Play && e.Clip == clip; }));
    }

    Testing::TestWorld _world;
    // These pointers do not own anything: the components belong to objects in the world and go
    // with it.
    UI::SoundManager* _sound = nullptr;
    Engine::UI::Button* _button = nullptr;
    UI::EffectButton* _effect = nullptr;
    Engine::Vec2 _pressedScale;
};

TEST_F(EffectButtonTest, APressShrinksThenPunchesBackToFullSize)
{
    int disabled = 0;
    _effect->m_OnDisableClick.Add([&] { ++disabled; });
    Press(true);
    EXPECT_EQ(_pressedScale, (Engine::Vec2 { 0.9f, 0.9f }));
    EXPECT_EQ(Plays(UI::EffectSound::PlayButton), 1);
    // Two moments of the way back: after 0.05 seconds the scale is still moving, and by 0.25
    // seconds in all it must be exactly 1 again, with no remainder left.
    _world.RunFor(0.05);
    EXPECT_NE(_effect->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
    _world.RunFor(0.2);
    EXPECT_EQ(_effect->GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
    EXPECT_EQ(disabled, 0);
}

TEST_F(EffectButtonTest, APressOnADisabledButtonPlaysItsOwnSoundAndRaisesTheDisabledClick)
{
    int disabled = 0;
    int clicked = 0;
    _effect->m_OnDisableClick.Add([&] { ++disabled; });
    _button->OnClick.Add([&] { ++clicked; });
    _button->SetInteractable(false);
    Press(true);
    // A disabled button does not shrink. The press still counts for the disabled event and its
    // sound, while the ordinary click stays silent.
    EXPECT_EQ(_pressedScale, (Engine::Vec2 { 1.0f, 1.0f }));
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(Plays(UI::EffectSound::Defeat), 1);
    EXPECT_EQ(Plays(UI::EffectSound::PlayButton), 0);
}

TEST(Sliders, BothBarsShowTheirValue)
{
    Testing::TestWorld world;
    Engine::GameObject& ui = world->CreateObject("UiBar");
    auto& image = ui.AddComponent<Engine::UI::Image>();
    auto& uiBar = ui.AddComponent<UI::ImageSetSlider>();
    Engine::GameObject& sprite = world->CreateObject("WorldBar");
    // An uneven starting scale, to show what the bar does with it: the first SetXScale turns (2,
    // 3) into (0.25, 1).
    sprite.GetTransform().SetLocalScale({ 2.0f, 3.0f });
    auto& renderer = sprite.AddComponent<Engine::SpriteRenderer>();
    auto& worldBar = sprite.AddComponent<UI::SpriteSetSlider>();

    // The UI bar shows its value through the image's fill and leaves the object's scale alone; the
    // sprite bar has no fill and stretches in x.
    uiBar.SetXScale(0.25f);
    EXPECT_FLOAT_EQ(image.FillAmount, 0.25f);
    EXPECT_EQ(ui.GetTransform().GetLocalScale(), (Engine::Vec2 { 1.0f, 1.0f }));
    worldBar.SetXScale(0.25f);
    // The sprite bar's own y scale starts at 1, whatever the object had.
    EXPECT_EQ(sprite.GetTransform().GetLocalScale(), (Engine::Vec2 { 0.25f, 1.0f }));
    worldBar.SetXScale(0.5f);
    EXPECT_EQ(sprite.GetTransform().GetLocalScale(), (Engine::Vec2 { 0.5f, 1.0f }));

    // From here both bars are driven through their common interface, as a caller that does not
    // know the kind would do.
    UI::ISlider* bars[] = { &uiBar, &worldBar };
    for (UI::ISlider* bar : bars) {
        // Sets both axes outright instead of multiplying: the sprite bar goes from (0.5, 1) to
        // (1.5, 1.5), not to (0.75, 1.5).
        bar->SetScale(1.5f);
        bar->SetSprite("BattleSprites/HpBars/hpBarStar2");
        EXPECT_EQ(bar->GetSprite(), "BattleSprites/HpBars/hpBarStar2");
        bar->SetOn(false);
    }
    EXPECT_EQ(renderer.Sprite, "BattleSprites/HpBars/hpBarStar2");
    EXPECT_EQ(image.Sprite, "BattleSprites/HpBars/hpBarStar2");
    EXPECT_EQ(sprite.GetTransform().GetLocalScale(), (Engine::Vec2 { 1.5f, 1.5f }));
    EXPECT_FALSE(ui.IsActiveSelf());
    EXPECT_FALSE(sprite.IsActiveSelf());
}

TEST(BackgroundSetterTest, PicksFromItsList)
{
    Testing::TestWorld world;
    Engine::GameObject& layer = world->CreateObject("Layer");
    auto& renderer = layer.AddComponent<Engine::SpriteRenderer>();
    auto& setter = layer.AddComponent<UI::BackgroundSetter>();
    // One string holds the whole list, with a space between paths, and Set counts from zero: 1 is
    // Forest and 0 is Desert.
    setter.SetSprites("Sprites/Backgrounds/Desert Sprites/Backgrounds/Forest");
    setter.Set(1);
    EXPECT_EQ(renderer.Sprite, "Sprites/Backgrounds/Forest");
    setter.Set(0);
    EXPECT_EQ(renderer.Sprite, "Sprites/Backgrounds/Desert");
}

} // namespace

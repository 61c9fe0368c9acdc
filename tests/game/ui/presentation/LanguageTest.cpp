/*
 * Checks how the stored language decides the texts, fonts and materials of one run of the game,
 * and how the setting view and popup show and switch it. Each run starts by storing a language or
 * none, then creating the font holder and a restarter that only counts. Labels are built inactive
 * and filled when enabled. The language is settled once per run, so a switch is stored and asks
 * for a restart while texts already in use keep their language. Tests that compare several
 * languages therefore need a new game for each.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "game/ui/language/AppRestarter.h"
#include "game/ui/language/FontAssetHolder.h"
#include "game/ui/language/LanguagePopup.h"
#include "game/ui/language/LanguageSetterWithMaterial.h"
#include "game/ui/language/LanguageSettingView.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The two names below must equal what the game's text data gives for this id in each language.
constexpr int HeroNameId = 1001;
constexpr const char* HeroNameKr = "토르빈 애시블레이드";
constexpr const char* HeroNameEn = "Torvin Ashblade";

// Takes the place of a real restart and lets the run go on, so a test can keep clicking after a
// switch. The count is held by reference because the restarter itself is handed over to the world,
// while the test still needs to read the number.
class CountingRestarter : public UI::IAppRestarter {
public:
    explicit CountingRestarter(int& count)
        : _count(count)
    {
    }
    void RestartGame() override { ++_count; }

private:
    int& _count;
};

// One run of the game as far as texts go.
struct LanguageRun {
    // A run in the language stored before it started (absent: none stored).
    void StartRun(std::optional<int> language)
    {
        // The preference must be written before the font holder exists, since later changes no
        // longer affect the run's fonts. With no value the key stays absent, which is a case of
        // its own.
        if (language) {
            _world->GetPreferences().SetInt("Language", *language);
        }
        _world->CreateObject("Fonts").AddComponent<UI::FontAssetHolder>();
        _world->GetSystem<UI::AppRestart>().Install(std::make_unique<CountingRestarter>(_restarts));
    }

    // The setter fills its text on being enabled, so the object stays inactive until both the
    // preset and the id are in place. Adding the setter to an active object would let it run
    // before its id is set.
    template <typename Setter> Engine::UI::Text& MakeText(int textId, const std::string& preset)
    {
        Engine::GameObject& object = _world->CreateObject("Label");
        object.SetActive(false);
        auto& text = object.AddComponent<Engine::UI::Text>();
        text.SetText(preset);
        object.AddComponent<Setter>().textId = textId;
        object.SetActive(true);
        return text;
    }

    Testing::TestGame _world;
    int _restarts = 0;
};

// Having the run as a base gives each test one game with direct access to its members; a test that
// needs several games creates LanguageRun objects itself.
class LanguageTest : public ::testing::Test, public LanguageRun { };

TEST_F(LanguageTest, OnlyEmptyTextsAreFilled)
{
    struct Case {
        const char* what;
        int textId;
        const char* preset;
        const char* expected;
    };
    StartRun(std::nullopt);
    // With no stored language the texts are Korean. A text is filled only if it is empty and its
    // id is not 0, so "12 / 20" stays although its id has a name to offer.
    for (const Case c : { Case { "empty text", HeroNameId, "", HeroNameKr },
             Case { "set by code first", HeroNameId, "12 / 20", "12 / 20" }, Case { "no text id", 0, "", "" },
             Case { "no text id, set by code", 0, "x", "x" } }) {
        EXPECT_EQ(MakeText<UI::LanguageSetter>(c.textId, c.preset).GetText(), c.expected) << c.what;
    }
}

TEST_F(LanguageTest, ALaterEnablingLeavesTheTextAloneUnlessItWasCleared)
{
    StartRun(std::nullopt);
    Engine::UI::Text& text = MakeText<UI::LanguageSetter>(HeroNameId, "");
    text.SetText("Lv. 3");
    // Switching the object off and on runs the setter again. It goes by whether the text is empty
    // at that moment, not by whether it was filled before.
    text.GetGameObject().SetActive(false);
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(text.GetText(), "Lv. 3");
    text.SetText("");
    text.GetGameObject().SetActive(false);
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(text.GetText(), HeroNameKr);
}

// One game per case, so not in the fixture's own game.
TEST(LanguageRuns, TheMaterialFollowsTheRunsLanguage)
{
    struct Case {
        std::optional<int> language;
        const char* text;
        const char* font;
    };
    // Only 1 selects English; an absent value, 0 and 2 all give Korean text and the Korean font.
    for (const Case c : { Case { std::nullopt, HeroNameKr, "NanumGothic" }, Case { 0, HeroNameKr, "NanumGothic" },
             Case { 1, HeroNameEn, "DejaVuSans" }, Case { 2, HeroNameKr, "NanumGothic" } }) {
        LanguageRun run;
        run.StartRun(c.language);
        Engine::UI::Text& text = run.MakeText<UI::LanguageSetterWithMaterial>(HeroNameId, "");
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_EQ(UI::FontAssetHolder::Font(run._world.World()), c.font);
        const auto& materials = UI::FontAssetHolder::Materials(run._world.World());
        ASSERT_EQ(materials.size(), 1u);
        EXPECT_EQ(text.Style, materials[0]);
        // The style is a name that is looked up, so it must also be registered; the comparison
        // above would accept a name that leads to no style.
        EXPECT_NE(run._world->GetSystem<Engine::UI::TextStyles>().Find(text.Style), nullptr);
        // A text without an id still gets the language's dress.
        EXPECT_EQ(run.MakeText<UI::LanguageSetterWithMaterial>(0, "").Style, materials[0]);
    }
}

TEST_F(LanguageTest, TheFontsAreChosenOncePerRun)
{
    StartRun(1);
    // The stored language changes in mid-run and a second holder appears, yet both fonts stay the
    // English ones.
    _world->GetPreferences().SetInt("Language", 0);
    _world->CreateObject("MoreFonts").AddComponent<UI::FontAssetHolder>();
    EXPECT_EQ(UI::FontAssetHolder::Font(_world.World()), "DejaVuSans");
    EXPECT_EQ(UI::FontAssetHolder::DamageFont(_world.World()), "DejaVuSans-Bold");
}

class LanguageScreensTest : public LanguageTest {
protected:
    UI::LanguageSettingView& MakeSettingView()
    {
        Engine::GameObject& root = _world->CreateObject("LanguageSetting");
        // The image and the label are added before the root is enabled, so they are there when the
        // view starts.
        root.SetActive(false);
        root.CreateChild("ImageFlag").AddComponent<Engine::UI::Image>();
        root.CreateChild("TextCurrentLanguage").AddComponent<Engine::UI::Text>();
        auto& view = root.AddComponent<UI::LanguageSettingView>();
        root.SetActive(true);
        return view;
    }

    static std::string Shown(UI::LanguageSettingView& view)
    {
        return view.GetGameObject().Find("TextCurrentLanguage")->GetComponent<Engine::UI::Text>()->GetText();
    }
    static std::string Flag(UI::LanguageSettingView& view)
    {
        return view.GetGameObject().Find("ImageFlag")->GetComponent<Engine::UI::Image>()->Sprite;
    }

    UI::LanguagePopup& MakePopup()
    {
        Engine::GameObject& root = _world->CreateObject("LanguagePopup");
        root.SetActive(false);
        root.AddComponent<Engine::UI::RectTransform>();
        root.AddComponent<Engine::UI::Canvas>();
        for (const char* name : { "ButtonEnglish", "ButtonKorean" }) {
            Engine::GameObject& button = root.CreateChild(name);
            button.AddComponent<Engine::UI::RectTransform>();
            button.AddComponent<Engine::UI::Image>();
            button.AddComponent<Engine::UI::Button>();
            // The popup shows this child on the button of the current language and hides it on the
            // other.
            button.CreateChild("ImageUse").AddComponent<Engine::UI::Image>();
        }
        auto& popup = root.AddComponent<UI::LanguagePopup>();
        root.SetActive(true);
        return popup;
    }

    static void Click(UI::LanguagePopup& popup, const char* button)
    {
        // Raises the click event directly, so neither layout nor pointer input takes part.
        popup.GetGameObject().Find(button)->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }
    static bool Marked(UI::LanguagePopup& popup, const char* button)
    {
        // Reads the mark's own active flag, which does not depend on whether its parents are
        // active.
        return popup.GetGameObject().Find(std::string(button) + "/ImageUse")->IsActiveSelf();
    }
};

TEST_F(LanguageScreensTest, WithNoStoredLanguageTheSettingShowsKorean)
{
    StartRun(std::nullopt);
    auto& view = MakeSettingView();
    EXPECT_EQ(Shown(view), "한국어");
    // Index 0 of the flag images belongs to Korean and index 1 to English, the same numbers as in
    // the stored preference.
    EXPECT_EQ(Flag(view), view.flagImg[0]);
    EXPECT_FALSE(view.IsEnglish());
}

TEST_F(LanguageScreensTest, AnEnglishRunShowsEnglish)
{
    StartRun(1);
    auto& view = MakeSettingView();
    EXPECT_EQ(Shown(view), "English");
    EXPECT_EQ(Flag(view), view.flagImg[1]);
}

TEST_F(LanguageScreensTest, OnlyTheOtherLanguageSwitchesStoresItAndRestarts)
{
    StartRun(std::nullopt);
    // Reading a text first fixes the run's texts to Korean, which the check after the switch
    // relies on.
    EXPECT_EQ(MakeText<UI::LanguageSetter>(HeroNameId, "").GetText(), HeroNameKr);
    auto& popup = MakePopup();
    EXPECT_TRUE(Marked(popup, "ButtonKorean"));
    EXPECT_FALSE(Marked(popup, "ButtonEnglish"));

    // Korean counts as current even with nothing stored, so choosing it neither restarts nor
    // writes the key.
    Click(popup, "ButtonKorean");
    EXPECT_EQ(_restarts, 0);
    EXPECT_FALSE(_world->GetPreferences().HasKey("Language"));

    Click(popup, "ButtonEnglish");
    EXPECT_EQ(_restarts, 1);
    EXPECT_EQ(_world->GetPreferences().GetInt("Language", -1), 1);
    EXPECT_TRUE(Marked(popup, "ButtonEnglish"));
    EXPECT_FALSE(Marked(popup, "ButtonKorean"));
    // The run keeps the language its texts were first read in until the restart.
    EXPECT_EQ(MakeText<UI::LanguageSetter>(HeroNameId, "").GetText(), HeroNameKr);

    // The popup compares with the newly stored language, not with the one the run still shows:
    // English again does nothing, while Korean is a real switch that stores 0 and asks for a
    // second restart.
    Click(popup, "ButtonEnglish");
    EXPECT_EQ(_restarts, 1);
    Click(popup, "ButtonKorean");
    EXPECT_EQ(_restarts, 2);
    EXPECT_EQ(_world->GetPreferences().GetInt("Language", -1), 0);
}

} // namespace

namespace {

// Uses a bare game because StartRun would create the font holder up front. The setter has to find
// the English text and material from the preference alone.
TEST(LanguageWithoutHolder, ATextEnabledBeforeAnyHolderStillGetsTheRunsMaterial)
{
    Testing::TestGame world;
    world->GetPreferences().SetInt("Language", 1);
    Engine::GameObject& object = world->CreateObject("Label");
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::UI::Text>();
    object.AddComponent<UI::LanguageSetterWithMaterial>().textId = HeroNameId;
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), HeroNameEn);
    EXPECT_EQ(text.Style, "En/OutlineAndUnderlay");

    // A holder that arrives later must agree with the material the label already received.
    auto& holder = world->CreateObject("Fonts").AddComponent<UI::FontAssetHolder>();
    static_cast<void>(holder);
    EXPECT_EQ(UI::FontAssetHolder::Materials(world.World()).at(0), "En/OutlineAndUnderlay");
}

} // namespace

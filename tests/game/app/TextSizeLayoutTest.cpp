/*
 * Checks that the texts of the lobby and its popups stay on the screen and on the boxes drawn
 * under them, and that their lines fit, at several text sizes, window sizes and languages. The
 * fixture prepares the game, the fonts and the window, and the test then opens one screen at a
 * time and hands it to Expect(). There the draw items of the world are collected, the texts are
 * measured with the SDL font code, and the faults come back as one list. A failing screen thus
 * names its bad texts in a single message.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/FontLibrary.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScaling.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/LobbyDriver.h"
#include "game/ui/access/AccessibilityOptions.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/NetworkErrorPopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/PopupType.h"
#include "game/ui/popups/ViewMaker.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A pixel of slack for boxes rounded to whole pixels.
constexpr float Slack = 1.0f;

// Touching edges count as inside, and so does one pixel beyond: against an outer box from 0 to
// 100, an inner one from -1 to 101 still passes.
bool Inside(const Engine::UI::Rect& inner, const Engine::UI::Rect& outer)
{
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack
        && inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

// Walks up from the object and puts each parent's name in front, so the root comes first and a
// fault names the exact node.
std::string PathOf(const Engine::GameObject& object)
{
    std::string path = object.GetName();
    for (const Engine::GameObject* up = object.GetParent(); up != nullptr; up = up->GetParent()) {
        path = up->GetName() + "/" + path;
    }
    return path;
}

std::string Describe(const Engine::UI::Rect& rect)
{
    return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

// The drawn boxes a text may sit on: its parent's, or a plate drawn beside it under the
// same parent (a title on the bar that straddles its panel's edge).
bool OnItsBox(const Engine::GameObject& textObject, const Engine::UI::Rect& box,
    const std::map<const Engine::GameObject*, Engine::UI::Rect>& drawnBoxes)
{
    const Engine::GameObject* parent = textObject.GetParent();
    if (parent == nullptr) {
        return true;
    }
    const auto own = drawnBoxes.find(parent);
    // A parent that draws no image gives nothing to measure against, so its texts pass. The
    // siblings below are asked only when the parent does draw a box and the text leaves it.
    if (own == drawnBoxes.end() || Inside(box, own->second)) {
        return true;
    }
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
        const Engine::GameObject* sibling = &parent->GetChild(i);
        // One plate has to hold the whole text; two that cover it only together do not count.
        if (const auto plate = drawnBoxes.find(sibling); plate != drawnBoxes.end() && Inside(box, plate->second)) {
            return true;
        }
    }
    return false;
}

// What is wrong with the shown texts of the tree (and how many were looked at), from the boxes the drawer draws them
// in: a text whose box leaves the screen or the drawn box it sits on, or whose lines
// do not fit its box even at the smallest size the drawer may shrink it to.
struct TextAudit {
    // Lets the caller tell a screen without faults from one on which no text was found.
    int checked = 0;
    std::vector<std::string> faults;
};

TextAudit AuditTexts(Engine::World& world, Engine::TextFit& fit)
{
    auto& events = world.GetSystem<Engine::UI::EventSystem>();
    const Engine::UI::Rect screen { { 0, 0 }, events.GetScreen().Size() };
    const float textScale = world.GetSystem<Engine::UI::TextScaling>().Factor();
    const std::vector<Engine::UI::DrawItem> items = events.CollectDrawItems();
    // The boxes are gathered in a pass of their own before any text is judged, so it does not
    // matter whether a plate comes before or after its text in the draw list.
    std::map<const Engine::GameObject*, Engine::UI::Rect> drawnBoxes;
    for (const Engine::UI::DrawItem& item : items) {
        // An image faded out completely is not seen, so it binds no text.
        if (dynamic_cast<const Engine::UI::Image*>(item.Graphic) != nullptr && item.Alpha > 0.0f) {
            drawnBoxes[&item.Graphic->GetGameObject()] = item.ScreenRect;
        }
    }
    TextAudit audit;
    std::vector<std::string>& faults = audit.faults;
    for (const Engine::UI::DrawItem& item : items) {
        const auto* text = dynamic_cast<const Engine::UI::Text*>(item.Graphic);
        // A text that shows nothing is passed over, whether it is empty, faded out with its group
        // or drawn in a fully transparent colour.
        if (text == nullptr || text->GetRuns().empty() || item.Alpha <= 0.0f || text->GetDrawColor().a <= 0.0f) {
            continue;
        }
        const Engine::UI::Rect box = item.ScreenRect;
        // A text that the window cuts only in part is passed over as well: with a window from 0 to
        // 100, a box from 90 to 120 is neither checked nor counted.
        if (item.ScreenClip && !Inside(box, *item.ScreenClip)) {
            continue; // scrolled out of its list's window
        }
        ++audit.checked;
        const std::string where = fmt::format("{} \"{}\"", PathOf(text->GetGameObject()), text->GetPlainText());
        if (!Inside(box, screen)) {
            faults.push_back(fmt::format("{}: box {} leaves the screen", where, Describe(box)));
        }
        if (!OnItsBox(text->GetGameObject(), box, drawnBoxes)) {
            faults.push_back(fmt::format("{}: box {} leaves the box it sits on", where, Describe(box)));
        }
        // A text without a root canvas is measured at a scale of 1.
        const Engine::UI::Canvas* canvas = text->GetRectTransform()->GetRootCanvas();
        const float canvasScale = canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
        const Engine::FittedText fitted = fit.Fit(*text, box, canvasScale, textScale);
        if (!fitted.fits) {
            faults.push_back(
                fmt::format("{}: does not fit its box {} even at {} px", where, Describe(box), fitted.pixelSize));
        }
    }
    return audit;
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct Window {
    const char* name;
    int width;
    int height;
};

// Each screen of the game over the lobby, as the popup review opens them.
void OpenPopup(Engine::World& world, const UI::PopupTypeInfo& info)
{
    UI::PopupPool& pool = UI::PopupPool::Instance(world);
    // The message popups need words to show, so they are opened through their opener with a sample
    // text. The network popup is opened by its own Set(), and the others need only be switched on.
    switch (info.Type) {
    case UI::PopupType::ErrorMessage:
        UI::MessageOpener::OpenError(world, "Not enough gold.");
        break;
    case UI::PopupType::ConfirmMessage:
        UI::MessageOpener::OpenConfirm(world, "Mission complete! Claim your reward.");
        break;
    case UI::PopupType::SaveMessage:
        UI::MessageOpener::OpenSave(world, "Saving...");
        break;
    case UI::PopupType::Network:
        if (auto* network = pool.GetPopup<UI::NetworkErrorPopup>(info.Type, &UI::ViewMaker::Instance(world).Front())) {
            network->Set(UI::NetworkErrorDoType::None);
        }
        break;
    default:
        pool.GetPopup(info.Type)->SetOn(true);
        break;
    }
}

class TextSizeLayout : public testing::TestWithParam<std::tuple<int, Window, bool>> {
protected:
    TextSizeLayout()
        : _sdl(false)
    {
        const auto& [percent, window, english] = GetParam();
        // The language is stored before the restart, so the game comes up in it: 1 for English, 0
        // for Korean.
        _game.World().GetPreferences().SetInt("Language", english ? 1 : 0);
        _game.Restart();
        // The fonts are chosen from the preferences of the restarted game. That is why these three
        // members are optionals, filled here and not in the initialiser list.
        _fonts.emplace(Engine::FontLibrary::Choose(_game->GetPreferences(), _game->GetSettings().dataRoots));
        _texts.emplace(nullptr, *_fonts);
        _fit.emplace(*_texts);
        // Window and text size are set after the restart, on the world that the test goes on to
        // use.
        _game->GetSystem<Engine::UI::EventSystem>().SetScreen({ window.width, window.height });
        UI::AccessibilityOptions::Of(_game.World()).SetTextSizePercent(percent);
    }

    void Expect(const std::string& screen)
    {
        const TextAudit audit = AuditTexts(_game.World(), *_fit);
        EXPECT_GT(audit.checked, 0) << screen << " shows no text: it did not open";
        std::string all;
        for (const std::string& fault : audit.faults) {
            all += "\n  " + fault;
        }
        EXPECT_TRUE(audit.faults.empty()) << screen << ":" << all;
    }

    // The order of these members matters. The fit works on the text cache and the cache on the
    // fonts, and since members are destroyed from the last to the first, each goes before what it
    // uses and SDL goes last.
    Engine::SdlLibrary _sdl;
    Testing::TestGame _game;
    std::optional<Engine::FontLibrary> _fonts;
    std::optional<Engine::TextCache> _texts;
    std::optional<Engine::TextFit> _fit;
};

TEST_P(TextSizeLayout, EveryTextOfEveryScreenFitsItsBoxAndTheScreen)
{
    Testing::LobbyDriver lobby(_game);
    lobby.Enter();
    lobby.TapIntro();
    // The lobby is measured on its own first, before any popup lies over it.
    Expect("lobby");
    UI::PopupPool& pool = UI::PopupPool::Instance(_game.World());
    // The loop follows the game's own table, so a new popup type is checked without a change here,
    // unless it needs an opening of its own in OpenPopup().
    for (const UI::PopupTypeInfo& info : UI::PopupTypes()) {
        if (info.Base == UI::PopupBase::Home) {
            continue;
        }
        // Whatever is still open is closed first, or its texts would be counted and blamed on the
        // next screen.
        pool.CloseAllPopups();
        OpenPopup(_game.World(), info);
        _game.RunFor(1.0); // past the opening animations
        Expect(std::string(info.ObjectName));
        // The popup may have closed itself during the second that was run, so it is closed only if
        // it is still on. The two frames after that let the closing take effect.
        if (UI::BasePopup* popup = pool.GetPopup(info.Type); popup->IsOn()) {
            popup->Close();
        }
        _game.Frames(2);
    }
}

// Two text sizes, three windows and two languages make 12 runs over the screens.
INSTANTIATE_TEST_SUITE_P(Screens, TextSizeLayout,
    testing::Combine(testing::Values(100, 150),
        testing::Values(
            Window { "Landscape", 1280, 720 }, Window { "Portrait", 720, 1280 }, Window { "SmallPortrait", 480, 800 }),
        testing::Bool()),
    [](const auto& info) {
        // Gives names such as Text150SmallPortraitKorean, so a failure shows its combination at
        // once.
        return fmt::format("Text{}{}{}", std::get<0>(info.param), std::get<1>(info.param).name,
            std::get<2>(info.param) ? "English" : "Korean");
    });

} // namespace

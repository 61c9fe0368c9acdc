/*
 * Builds UI from the text templates and checks that the result lays out and reacts like objects
 * made in code. Instantiate takes a template name, and the component registry supplies the types
 * and properties that the template's lines refer to. Component names therefore have to be
 * registered before a template using them is built: the fixture adds the engine's UI components
 * and the template source, and the popup test adds the further names it needs.
 */
#include "UiFixture.h"
#include "engine/core/TemplateFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"

#include <filesystem>
#include <sstream>

namespace {

using Engine::UI::RectTransform;

// Whether the template and those it makes name only components this registry knows;
// the game's templates also name the game's components, and the game's suites build them.
bool UsesOnlyKnownComponents(
    const Engine::Resources& resources, const Engine::ComponentRegistry& registry, const std::string& name)
{
    std::istringstream lines(resources.ReadText("templates/" + name + ".tmpl"));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword;
        std::string value;
        // Extraction skips indentation, and a blank line leaves both words empty, so it matches
        // neither keyword below.
        words >> keyword >> value;
        if (keyword == "component" && registry.Find(value) == nullptr) {
            return false;
        }
        // Follows a template into those it names, since an unknown component deep inside would
        // spoil the build just as well. This relies on templates not naming each other in a
        // circle.
        if (keyword == "template" && !UsesOnlyKnownComponents(resources, registry, value)) {
            return false;
        }
    }
    return true;
}

// The game's components on the leaderboard template; only its layout is tested here.
struct PopupStandIn : Engine::Component {
    bool Full = false;
    std::string CloseButtons;
};
// One empty type serves two registered names, RankingListView and RankingView, as neither is given
// any properties.
struct ViewStandIn : Engine::Component { };
struct TitleStandIn : Engine::Component {
    int TextId = 0;
    std::string MaterialType;
};

class UITemplates : public Testing::UiFixture {
protected:
    UITemplates()
    {
        Engine::UI::RegisterComponents(world->GetSystem<Engine::ComponentRegistry>());
        Engine::TemplateFile::AddSource(world.World());
    }
};

TEST_F(UITemplates, EveryCheckedInTemplateBuildsAndKeepsItsName)
{
    // The folder is found by resolving a file inside it and taking that file's parent.
    const std::filesystem::path folder = world->GetResources().Resolve("templates/README.md").parent_path();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tmpl") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        if (!UsesOnlyKnownComponents(world->GetResources(), world->GetSystem<Engine::ComponentRegistry>(), name)) {
            // Skipped rather than failed, because this registry cannot build such a template.
            continue;
        }
        Engine::GameObject& made = world->Instantiate(name);
        EXPECT_EQ(made.GetName(), name);
        const auto& file
            = Engine::TemplateFile::Load(world->GetResources(), name, world->GetSystem<Engine::ComponentRegistry>());
        // Writes the template out, parses that text and writes it again. Comparing the two
        // outputs, not the file on disk, leaves the file free to differ in spacing while still
        // catching anything lost on the way.
        EXPECT_EQ(
            Engine::TemplateFile::Parse(file.ToText(), "again", world->GetSystem<Engine::ComponentRegistry>()).ToText(),
            file.ToText());
        ++count;
    }
    // Without a lower bound the test would pass even if the loop had skipped every file.
    EXPECT_GE(count, 3);
}

TEST_F(UITemplates, APopupTemplateLaysOutAndClicksLikeCodeBuiltUI)
{
    auto& registry = world->GetSystem<Engine::ComponentRegistry>();
    // Registered before Instantiate, with the property names the template's lines may set.
    registry.Register<PopupStandIn>("RankingPopup")
        .Property("full", &PopupStandIn::Full)
        .Property("closeButtons", &PopupStandIn::CloseButtons);
    registry.Register<ViewStandIn>("RankingListView");
    registry.Register<ViewStandIn>("RankingView");
    registry.Register<TitleStandIn>("LanguageSetterWithMaterial")
        .Property("textId", &TitleStandIn::TextId)
        .Property("materialType", &TitleStandIn::MaterialType);
    registry.Register<TitleStandIn>("LanguageSetter").Property("textId", &TitleStandIn::TextId);
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& popup = world->Instantiate("RankingPopup", &canvas);
    world.Frames(1);

    // The back button sits 40 from the top-left corner, 140 square.
    Engine::GameObject* back = popup.Find("ButtonBack");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<RectTransform>()->GetCanvasRect(),
        (Engine::UI::Rect { { 40.0f, 1080.0f - 180.0f }, { 180.0f, 1080.0f - 40.0f } }));
    int clicks = 0;
    back->GetComponent<Engine::UI::Button>()->OnClick.Add([&] { ++clicks; });
    Tap({ 100, 1000 });
    Tap({ 110, 990 }); // over the icon, which takes no hits of its own
    EXPECT_EQ(clicks, 2);

    // The list makes RankingView rows by name, only as many as show.
    auto* list = popup.Find("ScrollRect")->GetComponent<Engine::UI::ScrollList>();
    // No factory is set here, just the binder. Indices start at 0 and ranks at 1, so row 0 shows
    // "1".
    list->SetBinder([](Engine::GameObject& row, int index) {
        row.Find("TextRank")->GetComponent<Engine::UI::Text>()->SetText(std::to_string(index + 1));
    });
    list->ReplaceData(100);
    const float viewport = 1080.0f - 420.0f;
    // The viewport is 660 high and a row takes 159: 660 / 159 is about 4.15, rounded up to 5, plus
    // one spare makes 6.
    const auto wanted = static_cast<std::size_t>(std::ceil(viewport / 159.0f)) + 1;
    EXPECT_EQ(list->GetCells().size(), wanted);
    EXPECT_EQ(list->GetCellFor(0)->GetName(), "RankingView");
    EXPECT_EQ(list->GetCellFor(0)->Find("TextRank")->GetComponent<Engine::UI::Text>()->GetText(), "1");

    // The player's own row was moved by the template line, the list's rows were not.
    EXPECT_EQ(popup.Find("MyRankingView")->GetComponent<RectTransform>()->GetCanvasRect().Min,
        (Engine::Vec2 { (1920.0f - 1500.0f) / 2, 40.0f }));
}

TEST_F(UITemplates, SliderFindsItsFillByPath)
{
    Engine::GameObject& canvas = MakeCanvas("Canvas");
    Engine::GameObject& bar = world->Instantiate("HpBar", &canvas);
    auto* slider = bar.GetComponent<Engine::UI::Slider>();
    // An assertion that stops the test, because the fill is dereferenced further down.
    ASSERT_NE(slider->GetFillRect(), nullptr);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    slider->SetValue(0.25f);
    // The expected edge is measured from the bar's own box, so the template's size and place can
    // change without breaking this. The fill does have to span the bar's full width at value 1.
    const auto bounds = bar.GetComponent<RectTransform>()->GetCanvasRect();
    EXPECT_FLOAT_EQ(slider->GetFillRect()->GetCanvasRect().Max.x, bounds.Min.x + bounds.Width() * 0.25f);
}

} // namespace

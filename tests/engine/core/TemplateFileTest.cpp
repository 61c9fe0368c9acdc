/*
 * Checks the text format for object templates, from parsing to the finished tree. A text is parsed
 * against a registry of components, registered with the world under the name of its root node, and
 * built into game objects when that name is instantiated. The Probe component takes part in most
 * tests: its properties show what was set, and its list shows how much of the tree existed when it
 * woke. Bad input is checked through the message of the fatal error, and the last test reads real
 * files from a data folder.
 */
#include "engine/core/TemplateFile.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

enum class Mood { Calm, Angry };

// Records what it saw of the tree when it woke.
struct Probe : Engine::Component {
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    bool Flag = false;
    Engine::Vec2 Offset;
    Engine::Color Tint;
    Mood Temper = Mood::Calm;
    // Multiplies by ten so that a test can tell the setter from a plain write to the field: "count
    // 3" has to give 30.
    void SetCount(int count) { Count = count * 10; }

    // Stays empty as long as Awake has not run, which is how a test sees that an inactive node was
    // not woken.
    std::vector<std::string> SeenAtAwake;
    void Awake() override
    {
        // Every node of the template, found from the root, with the label of its probe.
        Engine::GameObject* root = &GetGameObject();
        // Climbs to the topmost object, so a probe deep in a nested template lists the whole tree
        // and not just its own part.
        while (root->GetParent()) {
            root = root->GetParent();
        }
        Walk(*root, "");
    }
    // Adds one entry for each node, parents before children and children in order. A node with a
    // probe gets its label after an equals sign, as in "Card/Footer=footer"; one without a probe
    // is listed by its path alone, as in "Card/Body".
    void Walk(const Engine::GameObject& node, const std::string& path)
    {
        const std::string here = path + node.GetName();
        const Probe* probe = node.GetComponent<Probe>();
        SeenAtAwake.push_back(here + (probe ? "=" + probe->Label : ""));
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            Walk(node.GetChild(i), here + "/");
        }
    }
};

void Register(Engine::ComponentRegistry& registry)
{
    // A property is tied either to a setter, as for count, or straight to a field. The enum also
    // needs its list of words, and a wrong word is answered with that list in the order given
    // here.
    registry.Register<Probe>("Probe")
        .Property("count", &Probe::SetCount)
        .Property("speed", &Probe::Speed)
        .Property("label", &Probe::Label)
        .Property("flag", &Probe::Flag)
        .Property("offset", &Probe::Offset)
        .Property("tint", &Probe::Tint)
        .Property("temper", &Probe::Temper, { { "Calm", Mood::Calm }, { "Angry", Mood::Angry } });
}

// Runs the action and returns the text of the fatal error it throws. If nothing is thrown, the
// test is marked as failed and goes on with an empty text; other kinds of exception are not
// caught.
template <typename F> std::string FatalMessage(F&& action)
{
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    ADD_FAILURE() << "expected a fatal error";
    return {};
}

// Gives each test a world of its own with Probe registered, and helpers to parse texts and to make
// them templates of that world.
class TemplateFileTest : public ::testing::Test {
protected:
    // Probe has to be known before the first parse, because parsing already rejects unknown
    // components and properties. The world is a member, so it is ready when this body runs.
    TemplateFileTest() { Register(Registry()); }

    Engine::ComponentRegistry& Registry() { return world->GetSystem<Engine::ComponentRegistry>(); }
    Engine::TemplateFile Parse(std::string_view text)
    {
        // Every text gets the same file name, whatever its root is called, so the messages
        // expected below all start with "Panel.tmpl".
        return Engine::TemplateFile::Parse(text, "Panel.tmpl", Registry());
    }

    // Makes parsed files templates of the world, built as the file source builds them.
    void Use(std::vector<Engine::TemplateFile> files)
    {
        for (auto& file : files) {
            // The registered function runs long after this loop has ended, so it shares ownership
            // of the parsed file and does not refer to the vector.
            auto shared = std::make_shared<const Engine::TemplateFile>(std::move(file));
            world->GetTemplates().Register(shared->GetName(), [this, shared](Engine::GameObject& root) {
                // The name goes on the chain before the build and comes off after it, so templates
                // nested inside see everything that is being built around them. Without it, a
                // template that makes itself could not be told from one used twice side by side.
                _chain.push_back(shared->GetName());
                shared->Build(root, world->GetTemplates(), _chain);
                _chain.pop_back();
            });
        }
    }

    Testing::TestWorld world;

private:
    // Names of the templates being built at the moment, outermost first; empty when no build is
    // running.
    std::vector<std::string> _chain;
};

// The form ToText writes: two spaces for each level, no comments or blank lines, and quotes only
// around words that need them, such as those with a space or a quote inside.
constexpr std::string_view Canonical = R"(node Panel
  layer 5
  tag Menu
  component Probe
    label root
    count 3
    speed 1.5
    flag true
    offset 4 -2
    tint #ff8000
    temper Angry
  node "Title Bar"
    position 10 20
    scale 2 2
    rotation 90
    component Probe
      label "a \"quoted\" word"
  node Hidden
    active false
    component Probe
      label hidden
      enabled false
)";

TEST_F(TemplateFileTest, RoundTripsThroughItsCanonicalText)
{
    // Says the same as the canonical text but with comments, a blank line, a Windows line end and
    // uneven indentation. Only the depth relative to the lines around it counts, not the number of
    // spaces.
    const std::string messy = "# a panel\n"
                              "node Panel\n"
                              "    layer 5\n"
                              "    tag Menu\r\n"
                              "\n"
                              "    component Probe\n"
                              "          label root\n"
                              "          count 3\n"
                              "          speed 1.5\n"
                              "          flag true\n"
                              "          offset 4 -2\n"
                              "          tint #ff8000\n"
                              "          temper Angry\n"
                              "    node \"Title Bar\"\n"
                              "       position 10 20\n"
                              "       scale 2 2\n"
                              "       rotation 90\n"
                              "       # nested comment\n"
                              "       component Probe\n"
                              "         label \"a \\\"quoted\\\" word\"\n"
                              "    node Hidden\n"
                              "       active false\n"
                              "       component Probe\n"
                              "         label hidden\n"
                              "         enabled false\n";
    // The three bytes in front are the UTF-8 byte order mark that some editors write; the parser
    // has to skip them or the first word would not be "node".
    const Engine::TemplateFile file = Parse("\xEF\xBB\xBF" + messy);
    EXPECT_EQ(file.ToText(), Canonical);
    // Parsing the canonical text and writing it again must change nothing, so saving a file over
    // and over is stable.
    EXPECT_EQ(Parse(file.ToText()).ToText(), Canonical);
}

TEST_F(TemplateFileTest, BuildsTheTreeWithItsSettingsAndProperties)
{
    Use({ Parse(Canonical) });
    Engine::GameObject& panel = world->Instantiate("Panel");

    EXPECT_EQ(panel.GetName(), "Panel");
    EXPECT_EQ(panel.GetLayer(), 5);
    EXPECT_EQ(panel.GetTag(), "Menu");
    const Probe* root = panel.GetComponent<Probe>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Count, 30) << "set through the setter";
    EXPECT_FLOAT_EQ(root->Speed, 1.5f);
    EXPECT_TRUE(root->Flag);
    EXPECT_EQ(root->Offset, (Engine::Vec2 { 4.0f, -2.0f }));
    // The hex pair 80 is 128, so green is 128/255 and not exactly one half. With six digits the
    // colour is opaque.
    EXPECT_EQ(root->Tint, (Engine::Color { 1.0f, 128.0f / 255.0f, 0.0f, 1.0f }));
    EXPECT_EQ(root->Temper, Mood::Angry);

    ASSERT_EQ(panel.GetChildCount(), 2u);
    Engine::GameObject& title = panel.GetChild(0);
    EXPECT_EQ(title.GetName(), "Title Bar");
    EXPECT_EQ(title.GetTransform().GetLocalPosition(), (Engine::Vec2 { 10.0f, 20.0f }));
    EXPECT_EQ(title.GetTransform().GetLocalScale(), (Engine::Vec2 { 2.0f, 2.0f }));
    EXPECT_FLOAT_EQ(title.GetTransform().GetLocalRotation(), 90.0f);
    EXPECT_EQ(title.GetComponent<Probe>()->Label, "a \"quoted\" word");

    Engine::GameObject& hidden = panel.GetChild(1);
    EXPECT_FALSE(hidden.IsActiveSelf());
    EXPECT_FALSE(hidden.GetComponent<Probe>()->IsEnabled());
    EXPECT_TRUE(hidden.GetComponent<Probe>()->SeenAtAwake.empty()) << "an inactive node does not wake";
}

TEST_F(TemplateFileTest, AwakeSeesTheWholeTreeIncludingNestedTemplates)
{
    // The template line renames the root that Icon makes, so it is found as Portrait, while its
    // child Frame keeps its name.
    Use({ Parse("node Icon\n  component Probe\n    label icon\n  node Frame\n"),
        Parse("node Card\n"
              "  component Probe\n"
              "    label card\n"
              "  node Body\n"
              "    template Icon\n"
              "      name Portrait\n"
              "  node Footer\n"
              "    component Probe\n"
              "      label footer\n") });
    Engine::GameObject& card = world->Instantiate("Card");

    const std::vector<std::string> whole
        = { "Card=card", "Card/Body", "Card/Body/Portrait=icon", "Card/Body/Portrait/Frame", "Card/Footer=footer" };
    EXPECT_EQ(card.GetComponent<Probe>()->SeenAtAwake, whole) << "the root wakes first and already sees its last child";
    // The probe inside the nested template sees the same full list, Footer included, so no node
    // wakes before the outer template is complete.
    EXPECT_EQ(card.Find("Body/Portrait")->GetComponent<Probe>()->SeenAtAwake, whole);
}

TEST_F(TemplateFileTest, ATemplateLineOverridesTheMadeRootsComponentsAndSettings)
{
    // Icon is built first and the lines under "template Icon" are applied on top. Left changes
    // only the name and so keeps the tag Small and the label; Right replaces tag and label but
    // still has the speed of 2.
    Use({ Parse("node Icon\n  tag Small\n  component Probe\n    label icon\n    speed 2\n"),
        Parse("node Row\n"
              "  template Icon\n"
              "    name Left\n"
              "  template Icon\n"
              "    name Right\n"
              "    tag Big\n"
              "    active false\n"
              "    component Probe\n"
              "      label right\n") });
    Engine::GameObject& row = world->Instantiate("Row");
    ASSERT_EQ(row.GetChildCount(), 2u);
    Engine::GameObject& left = row.GetChild(0);
    Engine::GameObject& right = row.GetChild(1);
    EXPECT_EQ(left.GetName(), "Left");
    EXPECT_EQ(left.GetTag(), "Small");
    EXPECT_EQ(left.GetComponent<Probe>()->Label, "icon");
    EXPECT_EQ(right.GetName(), "Right");
    EXPECT_EQ(right.GetTag(), "Big");
    EXPECT_FALSE(right.IsActiveSelf());
    ASSERT_EQ(right.GetComponents<Probe>().size(), 1u) << "changed, not added";
    EXPECT_EQ(right.GetComponent<Probe>()->Label, "right");
    EXPECT_FLOAT_EQ(right.GetComponent<Probe>()->Speed, 2.0f) << "what the line leaves alone stays";
}

TEST_F(TemplateFileTest, ATemplateThatMakesItselfIsFatalWithTheChain)
{
    Use({ Parse("node Outer\n  template Inner\n"), Parse("node Inner\n  node Deep\n    template Outer\n") });
    const std::string message = FatalMessage([&] { world->Instantiate("Outer"); });
    EXPECT_NE(
        message.find("Panel.tmpl:3: template 'Outer' would make itself (Outer -> Inner -> Outer)"), std::string::npos)
        << message;
}

TEST_F(TemplateFileTest, AnUnknownNestedTemplateNamesFileAndLine)
{
    // The missing name is likewise found only when Outer is built, and the message still knows the
    // line it was written on.
    Use({ Parse("node Outer\n  node A\n  template Missing\n") });
    const std::string message = FatalMessage([&] { world->Instantiate("Outer"); });
    EXPECT_NE(message.find("Panel.tmpl:3: unknown template 'Missing'"), std::string::npos) << message;
}

TEST_F(TemplateFileTest, BadInputFailsWithFileLineAndExpectation)
{
    // The expected text needs to be only a part of the message, so a case can stop before the end
    // of a long list.
    struct Case {
        std::string text;
        std::string expected;
    };
    // Most cases have one mistake, and the number after the file name is the line it stands on. In
    // the list of properties, "enabled" appears though Probe does not register it, since every
    // component has that setting, and the names come in alphabetical order and not in the order
    // registered.
    const std::vector<Case> cases = {
        { "node A\n  component Nope\n", "Panel.tmpl:2: unknown component 'Nope'; expected one of: Probe" },
        { "node A\n  component Probe\n    sped 2\n",
            "Panel.tmpl:3: component 'Probe' has no property 'sped'; expected one of: count, enabled, flag" },
        { "node A\n  component Probe\n    speed fast\n", "Panel.tmpl:3: expected a number, got 'fast'" },
        { "node A\n  component Probe\n    count 2.5\n", "Panel.tmpl:3: expected a whole number, got '2.5'" },
        { "node A\n  component Probe\n    temper Sad\n", "Panel.tmpl:3: expected one of Calm Angry, got 'Sad'" },
        { "node A\n  component Probe\n    flag\n", "Panel.tmpl:3: expected true or false, got ''" },
        { "node A\n  component Probe\n    label \"open\n", "Panel.tmpl:3: expected a closing quote" },
        { "node A\n  component Probe\n    label a\"b\n", "Panel.tmpl:3: expected a quote only at the start of a word" },
        { "node A\n\tnode B\n", "Panel.tmpl:2: expected spaces for indentation, found a tab" },
        { "node A\nnode B\n", "Panel.tmpl:2: expected one root node per file" },
        { "# only a comment\n", "Panel.tmpl:1: expected a root line 'node <Name>'" },
        { "component Probe\n", "Panel.tmpl:1: expected the root line 'node <Name>'" },
        { "node A\n  speed 2\n", "Panel.tmpl:2: unknown node setting 'speed'" },
        { "node A\n  name B\n", "Panel.tmpl:2: unknown node setting 'name'" },
        { "node A\n  layer 40\n", "Panel.tmpl:2: expected a layer 0..31, got '40'" },
        { "node A\n  position 1\n", "Panel.tmpl:2: expected two numbers (x y), got '1'" },
        { "node A\n  active maybe\n", "Panel.tmpl:2: expected true or false, got 'maybe'" },
        { "node A\n  component Probe\n    speed 1\n      deeper 2\n",
            "Panel.tmpl:4: expected nothing indented under a property" },
        { "node A\n  template B\n    node C\n",
            "Panel.tmpl:3: expected settings and components under a template line" },
        { "node A\n  template ../B\n", "Panel.tmpl:2: expected a template name of letters" },
        { "node A\n  node\n", "Panel.tmpl:2: expected 'node <Name>'" },
    };
    for (const Case& c : cases) {
        // Only parsing runs here, so each of these mistakes has to be found before a template is
        // ever built.
        const std::string message = FatalMessage([&] { Parse(c.text); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << "text:\n" << c.text << "message: " << message;
    }
}

// The data-folder source: files under templates/ of a data root, parsed on first use.
TEST(TemplateFileSource, MakesTemplatesFromFilesAndChecksTheRootName)
{
    Testing::TempDir data;
    Testing::TempDir user;
    // Opening a file for writing does not create its folder, so this has to come first.
    std::filesystem::create_directories(data.Path() / "templates");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the world looks for it.
    std::ofstream(data.Path() / "templates" / "Badge.tmpl") << "node Badge\n  component Probe\n    label badge\n";
    std::ofstream(data.Path() / "templates" / "Wrong.tmpl") << "node Right\n";

    Engine::WorldSettings settings;
    settings.userDataDir = user.Path();
    // The world is set up by hand because this test needs its own data root; the templates are
    // looked for below it.
    settings.dataRoots = { data.Path() };
    Engine::World world(std::move(settings));
    world.GetScenes().Register(0, "test", [](Engine::World&, Engine::Scene&) {});
    world.GetScenes().LoadScene(0);
    // A load waits for a safe point, and this carries it out at once, so the scene is in place
    // before the first object is made.
    world.FlushPending();
    // Files are parsed against this registry when first used, so Probe has to be registered before
    // Badge is instantiated.
    Register(world.GetSystem<Engine::ComponentRegistry>());
    Engine::TemplateFile::AddSource(world);

    Engine::GameObject& badge = world.Instantiate("Badge");
    EXPECT_EQ(badge.GetComponent<Probe>()->Label, "badge");
    EXPECT_EQ(badge.GetComponent<Probe>()->SeenAtAwake, (std::vector<std::string> { "Badge=badge" }));
    EXPECT_FALSE(world.GetTemplates().Has("Nothing"));
    // Joined to the folder, this name would lead back to the real Badge file, so the answer
    // depends on the name being refused and not on a file being absent.
    EXPECT_FALSE(world.GetTemplates().Has("../templates/Badge")) << "names never leave the templates folder";
    // The file parses, but its root is called Right. The name asked for and the root's name have
    // to agree, and the message gives the path with its folder.
    const std::string message = FatalMessage([&] { world.Instantiate("Wrong"); });
    EXPECT_NE(message.find("templates/Wrong.tmpl:1: expected the root node to be named 'Wrong'"), std::string::npos)
        << message;
}

} // namespace

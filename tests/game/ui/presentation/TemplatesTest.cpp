/*
 * Builds objects from text templates and checks the result, from field values to the way a
 * template is found. Each test writes its template files into a temporary data folder, starts a
 * world that searches this folder before the game's own data, and then instantiates by name or
 * through the object pool. Sounds are checked by counting play events in the log of the headless
 * audio backend.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIComponents.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/sound/ButtonSoundInvoker.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/CameraDrag.h"
#include "game/ui/widgets/EffectButton.h"
#include "game/ui/widgets/PresentationComponents.h"
#include "game/values/AppFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// A world over a data folder of its own, with the templates of a test written into it.
class TemplatesTest : public ::testing::Test {
protected:
    // The path is relative to the test's data folder. Missing folders are made first, since a file
    // stream does not create them, and the temporary stream closes at the end of its statement, so
    // the text is on disk on return.
    void Write(const std::string& path, const std::string& text)
    {
        const auto file = _data.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Call it after the templates are written and before anything that uses the world, as the
    // pointer is null until then. The returned reference lives as long as the fixture.
    Engine::World& Start()
    {
        Engine::WorldSettings settings;
        settings.userDataDir = _user.Path();
        // Own templates first; the clips come from the game's data.
        settings.dataRoots = Values::AppFolders::DataRoots();
        settings.dataRoots.insert(settings.dataRoots.begin(), _data.Path());
        _world = std::make_unique<Engine::World>(std::move(settings));
        // Templates name their components, so both the engine's and the game's sets must be
        // registered before one is instantiated.
        auto& registry = _world->GetSystem<Engine::ComponentRegistry>();
        Engine::UI::RegisterComponents(registry);
        UI::RegisterPresentationComponents(registry);
        Engine::TemplateFile::AddSource(*_world);
        // An empty scene is enough: the tests create their own objects in it. The flush completes
        // pending work before the first of them is made.
        _world->GetScenes().Register(0, "test", [](Engine::World&, Engine::Scene&) {});
        _world->GetScenes().LoadScene(0);
        _world->FlushPending();
        return *_world;
    }

    // Counts over the whole log, so an earlier play of the same clip is included. The cast is
    // unchecked and relies on the world running with the headless backend.
    int Plays(const std::string& clip)
    {
        const auto& events
            = static_cast<Engine::HeadlessAudio&>(_world->GetSystem<Engine::Audio>().GetBackend()).GetEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
            [&](const auto& e) { return e.Type == Engine::AudioEvent::Kind::Play && e.Clip == clip; }));
    }

    // Both folders are declared before the world. Members are destroyed in reverse order, so the
    // world goes first, while its folders still exist.
    Testing::TempDir _data;
    Testing::TempDir _user;
    std::unique_ptr<Engine::World> _world;
};

// Field values are plain text: a number, a pair for a vector, an enum member by its name and a
// bool each have to arrive in the typed field.
TEST_F(TemplatesTest, ComponentsAreNamedWithTheirFields)
{
    Write("templates/PlayButton.tmpl", R"(node PlayButton
  component RectTransform
  component Button
  component EffectButton
    punchDuration 0.3
    shrinkScale 0.8 0.8
    onClickSound PlayButton
    onDisableClickSound Defeat
  component ButtonSoundInvoker
    isSpecial true
)");
    Write("templates/BattleCamera.tmpl", R"(node BattleCamera
  component CameraDrag
    backgroundMoveSpeed "0 0.25 0.5"
    cameraDragSpeed 12
)");
    Engine::World& world = Start();
    world.CreateObject("Sound").AddComponent<UI::SoundManager>();
    Engine::GameObject& button = world.Instantiate("PlayButton");
    auto* effect = button.GetComponent<UI::EffectButton>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->punchDuration, 0.3f);
    EXPECT_EQ(effect->shrinkScale, (Engine::Vec2 { 0.8f, 0.8f }));
    EXPECT_EQ(effect->onClickSound, UI::EffectSound::PlayButton);
    EXPECT_EQ(effect->onDisableClickSound, UI::EffectSound::Defeat);
    EXPECT_TRUE(button.GetComponent<UI::ButtonSoundInvoker>()->isSpecial);

    // Raised directly, without a pointer press. With isSpecial set, the click must play the
    // special clip once and the ordinary button clip not at all.
    button.GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(Plays(UI::SoundManager::ClipFor(UI::EffectSound::SpecialButton)), 1);
    EXPECT_EQ(Plays(UI::SoundManager::ClipFor(UI::EffectSound::Button)), 0);

    // The camera is checked through the registry's description, not an instance: "min" must be
    // listed as a property although the template above does not set it.
    const auto& registry = world.GetSystem<Engine::ComponentRegistry>();
    const auto* camera = registry.Find("CameraDrag");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Properties.contains("backgroundMoveSpeed"));
    EXPECT_TRUE(camera->Properties.contains("min"));
}

TEST_F(TemplatesTest, PooledTemplatesAreFoundByTheirFolderPathOrByTheirName)
{
    Write("templates/Prefabs/Effects/Meteor.tmpl", "node Meteor\n  scale 2 2\n");
    Write("templates/RewardView.tmpl", "node RewardView\n  node Icon\n");
    Engine::World& world = Start();
    auto& pool = world.CreateObject("Pool").AddComponent<UI::ObjectPool>();

    // The bare effect name leads to the file under Prefabs/Effects.
    Engine::GameObject& meteor = pool.GetEffect("Meteor");
    EXPECT_EQ(meteor.GetName(), "Meteor");
    EXPECT_EQ(meteor.GetTransform().GetLocalScale(), (Engine::Vec2 { 2.0f, 2.0f }));

    // No file lies at this path, so the last part, RewardView, is what finds
    // templates/RewardView.tmpl.
    Engine::GameObject& view = world.Instantiate("Prefabs/UIs/RewardView");
    EXPECT_NE(view.Find("Icon"), nullptr);
    // Falling back to the name must not make unknown templates appear to exist, and a path with
    // ".." is turned down even though a RewardView template is there.
    EXPECT_FALSE(world.GetTemplates().Has("Prefabs/UIs/Nothing"));
    EXPECT_FALSE(world.GetTemplates().Has("Prefabs/../RewardView"));
}

TEST_F(TemplatesTest, APooledTemplateWhoseRootIsMisnamedIsRefused)
{
    Write("templates/Prefabs/Effects/Poison.tmpl", "node Meteor\n");
    Engine::World& world = Start();
    auto& pool = world.CreateObject("Pool").AddComponent<UI::ObjectPool>();
    // The file is called Poison but its root node Meteor. Start accepts this; the mismatch is
    // fatal only when the pool asks for the effect.
    EXPECT_THROW(pool.GetEffect("Poison"), Engine::FatalError);
}

} // namespace

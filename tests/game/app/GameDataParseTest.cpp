#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Clock.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SvgSize.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "game/app/Game.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/DailyRewardMeta.h"
#include "game/meta/MissionMeta.h"
#include "game/meta/PassMeta.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/ui/pools/SpritePool.h"
#include "game/values/Path.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every data file of `folder` (under any data root) that ends in `extension`, by its
// path below the folder without the extension: "Prefabs/Effects/Heal".
std::set<std::string> FilesUnder(Engine::World& world, const std::string& folder, const std::string& extension)
{
    std::set<std::string> names;
    for (const auto& root : world.GetResources().Roots()) {
        const auto base = root / folder;
        if (!std::filesystem::is_directory(base)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            const std::string path = entry.path().lexically_relative(base).generic_string();
            if (entry.is_regular_file() && path.ends_with(extension)) {
                names.insert(path.substr(0, path.size() - extension.size()));
            }
        }
    }
    return names;
}

// The real game over the real data, in its empty first scene. Everything a data file
// names is made or loaded the way the running game does, so a slip in a data file
// fails here and not on the screen that first needs it.
class GameData : public ::testing::Test {
protected:
    GameData()
    {
        // The battle units read the player's data, as they do in a match.
        game.State().GetSaveRepository().SetGuestData();
    }

    Engine::World& World() { return game.World(); }

    bool HasArt(const std::string& sprite)
    {
        return World().GetResources().Exists("art/" + sprite + ".svg")
            || World().GetResources().Exists("art/" + sprite + ".png");
    }

    // The sprites and cell templates the made tree names.
    void CollectNames(const Engine::GameObject& root)
    {
        for (const auto* image : root.GetComponentsInChildren<Engine::UI::Image>(true)) {
            if (!image->Sprite.empty()) {
                sprites.insert(image->Sprite);
            }
        }
        for (const auto* renderer : root.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            if (!renderer->Sprite.empty()) {
                sprites.insert(renderer->Sprite);
            }
        }
        for (const auto* list : root.GetComponentsInChildren<Engine::UI::ScrollList>(true)) {
            if (!list->CellTemplate.empty()) {
                cellTemplates.insert(list->CellTemplate);
            }
        }
    }

    Testing::TestGame game;
    std::set<std::string> sprites;
    std::set<std::string> cellTemplates;
};

// Each file builds with every component the game registers, and wakes and starts: an unknown component or property, a
// value of the wrong type, a missing controller or a child that a component requires by name is fatal here.
TEST_F(GameData, EveryTemplateFileBuildsWakesAndStarts)
{
    const std::set<std::string> templates = FilesUnder(World(), "templates", ".tmpl");
    ASSERT_FALSE(templates.empty());
    for (const char* folder : { "Prefabs/Characters/", "Prefabs/Effects/", "Prefabs/UIs/" }) {
        EXPECT_TRUE(
            std::any_of(templates.begin(), templates.end(), [&](const auto& t) { return t.starts_with(folder); }))
            << "no template found under " << folder;
    }
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        try {
            // Loading refuses a root not named like its file.
            Engine::GameObject& made = World().Instantiate(name);
            World().Frame(Engine::Clock::HeadlessFrame);
            CollectNames(made);
            World().Destroy(made);
            World().Frame(Engine::Clock::HeadlessFrame);
        } catch (const Engine::FatalError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& sprite : sprites) {
        EXPECT_TRUE(HasArt(sprite)) << "a template names the sprite " << sprite << ", which has no art";
    }
    for (const std::string& cell : cellTemplates) {
        EXPECT_TRUE(World().GetTemplates().Has(cell)) << "a scroll list names the cell template " << cell;
    }
    EXPECT_FALSE(sprites.empty()) << "no sprite was collected";
}

TEST_F(GameData, EveryAnimatorControllerLoads)
{
    const std::set<std::string> controllers = FilesUnder(World(), "anim", ".controller.json");
    ASSERT_FALSE(controllers.empty());
    auto& loaded = World().GetSystem<Engine::AnimatorControllers>();
    for (const std::string& name : controllers) {
        try {
            loaded.Get("anim/" + name + ".controller.json");
        } catch (const Engine::FatalError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// The sheets name heroes by their resource (portrait and battle template) and
// rewards by type and value; each must have its art.
TEST_F(GameData, EveryHeroAndRewardOfTheSheetsHasItsArtAndTemplate)
{
    auto& design = game.Design();
    for (const auto& hero : design.Table<Meta::CharacterMeta>()) {
        EXPECT_TRUE(HasArt(UI::SpritePool::GetCharacter(hero.Id))) << "hero " << hero.Id;
        EXPECT_TRUE(World().GetTemplates().Has(Values::Path::characterPrefab + hero.Resource)) << "hero " << hero.Id;
    }
    std::set<std::pair<Meta::RewardType, int>> rewards;
    for (const auto& row : design.Table<Meta::MissionMeta>()) {
        rewards.emplace(row.RewardType, row.RewardValue);
    }
    for (const auto& row : design.Table<Meta::PassMeta>()) {
        rewards.emplace(row.FreeRewardType, row.FreeRewardValue);
        rewards.emplace(row.PremiumRewardType, row.PremiumRewardValue);
    }
    for (const auto& row : design.Table<Meta::DailyRewardMeta>()) {
        rewards.emplace(row.RewardType, row.RewardValue);
        EXPECT_TRUE(HasArt(UI::SpritePool::GetDailyReward(row.RewardType, row.RewardValue, row.Id)))
            << "daily reward of day " << row.Id;
    }
    for (const auto& row : design.Table<Meta::ScoreRewardsMeta>()) {
        rewards.emplace(row.RewardType, row.RewardValue);
    }
    for (const auto& [type, value] : rewards) {
        const std::string sprite = UI::SpritePool::GetReward(type, value);
        EXPECT_TRUE(HasArt(sprite)) << Meta::EnumName(type) << " " << value << ": " << sprite;
    }
}

// The sprite cache reads a drawing's size from its root element's attributes instead of
// decoding it: for every drawing of the game, that must be the size the decoder reads.
TEST_F(GameData, EveryDrawingDeclaresTheSizeItsDecoderReads)
{
    const std::set<std::string> drawings = FilesUnder(World(), "art", ".svg");
    ASSERT_FALSE(drawings.empty());
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        const std::vector<std::uint8_t> bytes = World().GetResources().ReadBytes("art/" + drawing + ".svg");
        const auto declared = Engine::DeclaredSvgSize({ reinterpret_cast<const char*>(bytes.data()), bytes.size() });
        const auto decoded = Engine::DecodedSvgSize(bytes);
        ASSERT_TRUE(declared.has_value());
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(declared->x, decoded->x);
        EXPECT_EQ(declared->y, decoded->y);
    }
}

} // namespace

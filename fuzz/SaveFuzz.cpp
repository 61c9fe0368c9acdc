// Whatever is in the save file goes through what the game runs at start: the left-over
// cleaning, the guest load (decode, overlay on a new player, version check, ranges,
// repositories), then the lookups the lobby makes first. None may crash, and a loaded
// state written back must read as the same state with nothing left out of range.
//
// The first byte picks the file: even, the rest is save JSON that is encrypted first
// (so the mutations reach the reader); odd, the rest is the file's bytes as they are.
#include "engine/core/World.h"
#include "game/context/GameContext.h"
#include "game/meta/DesignData.h"
#include "game/meta/sheets/Workbook.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/PlayerState.h"
#include "game/save/RangeFix.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"
#include "game/services/AtomicFileWriter.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// One world and its design data for the whole run; a fresh player state per input.
struct LoadBench {
    LoadBench()
    {
        spdlog::set_level(spdlog::level::off);
        const auto root = std::filesystem::temp_directory_path() / ("veltrana-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        const auto workbook = Meta::ImportWorkbook(VELTRANA_SHEETS_DIR);
        if (!workbook.Errors.empty() || !Meta::WritePackedTables(workbook, root / "data").empty()) {
            std::abort();
        }
        user = root / "user";
        std::filesystem::create_directories(user);
        world = std::make_unique<Engine::World>(Engine::WorldSettings { user, { root / "data" }, 1 });
        services.Writer = std::make_unique<Services::AtomicFileWriter>();
        services.FillLocal(user, nullptr);
        context.Add(services);
        design = std::make_unique<Meta::DesignData>(*world);
        context.Add(*design);
    }

    Context::GameContext context;
    Services::GameServices services;
    std::filesystem::path user;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Meta::DesignData> design;
};

// The first questions the lobby and the profile ask of a loaded player.
void AskTheLobby()
{
    Save::UserDB::Hero().ForEachHero([](Save::HeroData& hero) {
        (void)hero.CanLevelUp();
        (void)hero.ReasonOfCannnotLevelUp();
    });
    (void)Save::UserDB::Hero().CanLevelUpExists();
    Save::UserDB::TraitPoint().Get().Traits().ForEach([](int, const Save::TraitPointData& trait) {
        (void)trait.IsOpened();
        (void)trait.CanLevelUp();
    });
    (void)Save::UserDB::TraitPoint().GetASpell();
    for (int type = 0; type < Save::RecordTypeCount; ++type) {
        (void)Save::UserDB::Record().GetAsString(static_cast<Save::RecordType>(type));
    }
    (void)Save::EnergyCalculator::GetMaxEnergy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LoadBench bench;
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = (data[0] & 1) != 0 ? std::string(rest) : Save::SaveCipher::Encrypt(rest);
    {
        // Not through the atomic writer: its flush to disk would be most of each run.
        std::ofstream out(bench.user / "save", std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    Save::PlayerState state(*bench.world, bench.services);
    bench.context.Add(state);
    Save::SaveRepository& saves = state.GetSaveRepository();
    saves.SetGuestData();
    AskTheLobby();

    const Save::Json loaded = saves.GetSaveData().ToJson();
    std::string error;
    const auto text = Save::SaveCipher::Decrypt(saves.GetSaveString(), error);
    if (!text) {
        std::abort();
    }
    auto again = saves.ReadSaveText(*text);
    Save::RangeFix fix;
    again->KeepInRange(fix);
    if (fix.Changed() != 0 || again->ToJson() != loaded) {
        std::abort();
    }
    bench.context.Remove<Save::PlayerState>();
    return 0;
}

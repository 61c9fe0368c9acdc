// Template files are edited by hand: any text must parse or fail with a fatal error
// naming the line, never crash.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/World.h"
#include "engine/ui/UIComponents.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine::World world(
        Engine::WorldSettings { std::filesystem::temp_directory_path() / "veltrana-fuzz", {}, 1 });
    static Engine::ComponentRegistry& registry = []() -> Engine::ComponentRegistry& {
        spdlog::set_level(spdlog::level::off);
        auto& made = world.GetSystem<Engine::ComponentRegistry>();
        Engine::UI::RegisterComponents(made);
        return made;
    }();
    try {
        Engine::TemplateFile::Parse({ reinterpret_cast<const char*>(data), size }, "fuzz.tmpl", registry);
    } catch (const Engine::FatalError&) {
    }
    return 0;
}

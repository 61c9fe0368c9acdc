#pragma once

#include "engine/anim/PoseClips.h"
#include "engine/core/System.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The world's pose files by resource path ("anim/poses/Melee.poses.json"), each read
// once and shared by every pose player that names it (World::GetSystem<PoseLibrary>()).
class PoseLibrary : public System {
public:
    explicit PoseLibrary(World& world)
        : System(world)
    {
    }

    // Loads on first use; fatal when the file is missing or wrong.
    const PoseClips& Get(std::string_view path);
    // Poses made from text rather than a file, kept under `path` (which must be free).
    const PoseClips& Add(std::string path, std::string_view text);

private:
    std::map<std::string, std::unique_ptr<const PoseClips>, std::less<>> _files;
};

} // namespace Engine

/*
 * Serves parsed pose files by path; when Get misses, it reads the text and lets Add parse and
 * store it.
 */
#include "engine/anim/PoseLibrary.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"

namespace Engine {

const PoseClips& PoseLibrary::Get(std::string_view path)
{
    if (const auto found = _files.find(path); found != _files.end()) {
        return *found->second;
    }
    return Add(std::string(path), GetWorld().GetResources().ReadText(path));
}

const PoseClips& PoseLibrary::Add(std::string path, std::string_view text)
{
    // Tested before parsing, because emplace on a taken path would keep the old entry and drop the
    // new clips.
    if (_files.contains(path)) {
        Fatal("poses '{}' are already loaded", path);
    }
    auto clips = std::make_unique<const PoseClips>(PoseClips::Parse(text, path));
    return *_files.emplace(std::move(path), std::move(clips)).first->second;
}

} // namespace Engine

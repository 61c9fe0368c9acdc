#pragma once

#include "engine/core/Vec2.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One key of a part's track: at `Time` seconds into the clip the part sits `Offset`
// (world units) from its resting place, turned by `Rotation` degrees counter-clockwise.
struct PoseKey {
    float Time = 0.0f;
    Vec2 Offset;
    float Rotation = 0.0f;
};

struct PoseTrack {
    std::string Part;
    std::size_t PartIndex = 0; // of Part in PoseClips::Parts, so playing needs no name lookup
    std::vector<PoseKey> Keys; // by time, at least one
};

// The poses of one clip. A clip named after an animator clip plays with that clip's
// time; one with a `Length` of its own is a one-shot laid over whatever plays.
struct PoseClip {
    std::string Name;
    float Length = 0.0f; // 0: the animator clip's
    std::vector<PoseTrack> Tracks;
};

// Key-framed poses for the parts of a drawn unit, read from JSON:
//
//   { "clips": [ { "name": "Run", "tracks": { "LegFront": [[0, 0, 0, 25], [0.25, 0, 0.02, -25]] } },
//                { "name": "Hit", "length": 0.2, "tracks": { ... } } ] }
//
// A key is [time, dx, dy, degrees]. Between keys a part eases in and out; before the
// first and after the last key it holds them.
class PoseClips {
public:
    // Fatal, naming the file and what was expected, for text that is not such a file.
    static PoseClips Parse(std::string_view text, std::string_view file);

    const PoseClip* Find(std::string_view name) const;
    const std::vector<PoseClip>& Clips() const { return _clips; }
    // Every part any clip moves, each once, in order of first use.
    const std::vector<std::string>& Parts() const { return _parts; }

    static PoseKey Sample(const PoseTrack& track, float time);

private:
    std::vector<PoseClip> _clips;
    std::vector<std::string> _parts;
};

} // namespace Engine

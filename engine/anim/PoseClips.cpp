/*
 * Turns JSON text into clips of keyed tracks and samples a track at a given time. Parse checks
 * each entry before reading it and ends in Fatal at the first one out of shape, so the tracks it
 * returns are non-empty and in time order; Sample relies on both without checking. Part names get
 * their index from one list shared by all clips of the file, so poses from different clips can be
 * summed by index.
 */
#include "engine/anim/PoseClips.h"

#include "engine/core/Fatal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(std::string_view file, std::string_view what)
{
    Fatal("{}: {}", file, what);
}

PoseKey ReadKey(const Json& key, std::string_view file, const std::string& where)
{
    if (!key.is_array() || key.size() != 4
        || !std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); })) {
        Bad(file, where + ": a key is [time, dx, dy, degrees]");
    }
    return { key[0].get<float>(), { key[1].get<float>(), key[2].get<float>() }, key[3].get<float>() };
}

} // namespace

PoseClips PoseClips::Parse(std::string_view text, std::string_view file)
{
    // With exceptions turned off, malformed text comes back as a discarded value and gets the same
    // message as a wrong shape.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        Bad(file, "expected an object with an array \"clips\"");
    }
    PoseClips clips;
    for (const Json& entry : root["clips"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("tracks")
            || !entry["tracks"].is_object()) {
            Bad(file, "a clip has a \"name\" and an object \"tracks\"");
        }
        PoseClip clip;
        clip.Name = entry["name"].get<std::string>();
        // Find returns the first match, so a second clip of the same name could not be reached.
        if (clips.Find(clip.Name)) {
            Bad(file, "clip '" + clip.Name + "' is given twice");
        }
        if (entry.contains("length")) {
            if (!entry["length"].is_number() || entry["length"].get<float>() <= 0.0f) {
                Bad(file, clip.Name + ": \"length\" is a number above 0");
            }
            clip.Length = entry["length"].get<float>();
        }
        for (const auto& [part, keys] : entry["tracks"].items()) {
            const std::string where = clip.Name + "/" + part;
            if (!keys.is_array() || keys.empty()) {
                Bad(file, where + ": a track is a non-empty array of keys");
            }
            PoseTrack track { part, 0, {} };
            for (const Json& key : keys) {
                track.Keys.push_back(ReadKey(key, file, where));
                // Equal times pass, which lets a part jump at that moment. Going backwards would
                // break the binary search in Sample.
                if (track.Keys.size() > 1 && track.Keys.back().Time < track.Keys[track.Keys.size() - 2].Time) {
                    Bad(file, where + ": keys go in time order");
                }
            }
            const auto known = std::find(clips._parts.begin(), clips._parts.end(), part);
            // For a new part `known` is the end, so the index equals the old size, the slot that
            // push_back fills next. It is worked out first because push_back may invalidate the
            // iterator.
            track.PartIndex = static_cast<std::size_t>(known - clips._parts.begin());
            if (known == clips._parts.end()) {
                clips._parts.push_back(part);
            }
            clip.Tracks.push_back(std::move(track));
        }
        clips._clips.push_back(std::move(clip));
    }
    return clips;
}

const PoseClip* PoseClips::Find(std::string_view name) const
{
    const auto found = std::find_if(_clips.begin(), _clips.end(), [name](const PoseClip& c) { return c.Name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

PoseKey PoseClips::Sample(const PoseTrack& track, float time)
{
    const auto& keys = track.Keys;
    // The two early returns hold the end poses and also keep the search inside the track, so that
    // both `next` and the key before it exist.
    if (time <= keys.front().Time) {
        return keys.front();
    }
    if (time >= keys.back().Time) {
        return keys.back();
    }
    const auto next
        = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const PoseKey& key) { return t < key.Time; });
    const PoseKey& b = *next;
    const PoseKey& a = *(next - 1);
    const float span = b.Time - a.Time;
    const float linear = span > 0.0f ? (time - a.Time) / span : 1.0f;
    // Ease in and out, so a swing slows at both ends like a limb does.
    const float eased = 0.5f - 0.5f * std::cos(linear * std::numbers::pi_v<float>);
    // Take keys at 0 s and 0.25 s turned 25 and -25 degrees. Time 0.0625 gives linear 0.25 and
    // eased about 0.146, so the rotation is about 17.7 degrees, where a straight blend would give
    // 12.5.
    return { time, { a.Offset.x + (b.Offset.x - a.Offset.x) * eased, a.Offset.y + (b.Offset.y - a.Offset.y) * eased },
        a.Rotation + (b.Rotation - a.Rotation) * eased };
}

} // namespace Engine

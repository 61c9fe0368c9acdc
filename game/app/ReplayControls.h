#pragma once

#include "engine/core/Vec2.h"
#include "game/replay/ReplayTimeline.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Engine::UI {
class Graphic;
class Image;
class Text;
} // namespace Engine::UI

namespace App {

// The viewer's controls over a replayed match, drawn on a canvas of their own above
// it: play and pause, the speeds, the seek bar with its knob, and the timeline under
// it marking the match's moments (mine above its middle line, the opponent's below).
// They never take part in the match: the viewer hit-tests them itself, so they answer
// while the match is paused too.
class ReplayControls {
public:
    static constexpr std::array<double, 4> Speeds { 0.5, 1.0, 2.0, 4.0 };

    struct Press {
        enum class Kind { PlayPause, Speed, Seek };
        Kind What = Kind::PlayPause;
        // The speed's index, for a speed.
        int Speed = 0;
        // Where on the seek bar or the timeline, 0..1, for a seek.
        double Fraction = 0;
    };

    ReplayControls(Engine::World& world, const std::vector<::Game::Replay::TimelineMark>& marks);

    // What a press at `screen` (pixels) presses, if anything.
    std::optional<Press> PressAt(Engine::Vec2 screen) const;
    // The seek bar's share under the screen x `x`, 0..1, also off the bar's ends.
    std::optional<double> FractionAt(float x) const;

    // `seconds` of `length` played (or, while the knob is dragged, where it is).
    void Show(double seconds, double length, double speed, bool paused, bool ended);

private:
    Engine::World& _world;
    Engine::UI::Text* _status = nullptr;
    Engine::UI::Text* _playLabel = nullptr;
    Engine::UI::Graphic* _play = nullptr;
    std::array<Engine::UI::Image*, Speeds.size()> _speeds {};
    Engine::UI::Graphic* _track = nullptr;
    Engine::UI::Graphic* _timeline = nullptr;
    Engine::GameObject* _fill = nullptr;
    Engine::GameObject* _knob = nullptr;
};

} // namespace App

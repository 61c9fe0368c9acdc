#pragma once

#include "engine/core/Vec2.h"

#include <optional>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Engine::UI {
class Graphic;
}

namespace Game::Replay {
class MatchStats;
struct Replay;
} // namespace Game::Replay

namespace App {

// The summary over a replay that played to its end: how it ended, each side's figures
// (summons, three-star heroes, merges, the Kings' damage, fever's share, King
// invincibility), damage by hero dealt and taken with summons and deaths, and the
// spells; "Watch again" and "Back" under it. Hit-tested by the viewer, as its controls.
class ReplaySummary {
public:
    enum class Press { WatchAgain, Back };

    explicit ReplaySummary(Engine::World& world);

    // Fills the panel from the figures of the whole match (the first time) and shows it.
    void Show(const ::Game::Replay::Replay& replay, const ::Game::Replay::MatchStats& stats);
    void Hide();
    bool IsShown() const;
    std::optional<Press> PressAt(Engine::Vec2 screen) const;

private:
    Engine::World& _world;
    Engine::GameObject* _root = nullptr;
    Engine::GameObject* _panel = nullptr;
    Engine::UI::Graphic* _again = nullptr;
    Engine::UI::Graphic* _back = nullptr;
};

} // namespace App

#pragma once

#include "engine/core/Vec2.h"

#include <array>
#include <optional>
#include <string_view>

namespace Game::Match {

// What one step of the first match's walk-through shows and does.
struct TutorialStep {
    enum class Action { None, EnterMatch, LookAtYourKing, LookAtMyKing, Summon };

    struct Mask {
        Engine::Vec2 HoleSize;
        Engine::Vec2 Anchor;
        Engine::Vec2 Position;
        // The hole (and the arrow above it) go over the summon row's first card when
        // the match has one: the row is laid out from the screen's centre.
        bool OnFirstCard = false;
        // The path, below the UI root (ViewMaker), of the button the hole is over.
        // While the button is there, the hole and the arrow follow it wherever the
        // window's layout puts it, keeping the size and the offset given here (against
        // the button as the wide layout lays it out), grown as the button is grown.
        std::string_view Over;
    };
    struct Arrow {
        Engine::Vec2 Anchor;
        float Rotation = 0.0f; // degrees about the screen axis
        Engine::Vec2 Position;
    };

    int Script = 0; // the text id
    std::optional<Mask> HighlightMask;
    std::optional<Arrow> Pointer;
    Action Does = Action::None;
};

inline constexpr int TutorialStepCount = 14;

// Steps 0 and 1 run in the lobby (the hole of step 1 is over the play button); step 2
// enters the match and the rest are read there, with the opponent and the clock idle.
// The texts run 7001 to 7010, then 7012, 7013, 7014 and last 7011.
inline const std::array<TutorialStep, TutorialStepCount>& TutorialSteps()
{
    using A = TutorialStep::Action;
    static const std::array<TutorialStep, TutorialStepCount> steps { {
        { 7001, std::nullopt, std::nullopt, A::None },
        { 7002,
            TutorialStep::Mask { { 467.28f, 165.77f }, { 1.0f, 0.0f }, { -279.74f, 109.13f }, false,
                "IntroAndLobby/Menu/Home/ButtonPlay" },
            TutorialStep::Arrow { { 1.0f, 0.0f }, 90.0f, { -275.0f, 311.0f } }, A::None },
        { 7003, std::nullopt, std::nullopt, A::EnterMatch },
        { 7004, std::nullopt, TutorialStep::Arrow { { 0.0f, 0.5f }, 44.0f, { 405.0f, 30.0f } }, A::None },
        { 7005, std::nullopt, TutorialStep::Arrow { { 1.0f, 0.5f }, 136.0f, { -405.0f, 30.0f } }, A::LookAtYourKing },
        { 7006, std::nullopt, TutorialStep::Arrow { { 0.0f, 0.0f }, 90.0f, { 1526.0f, 360.0f } }, A::LookAtMyKing },
        { 7007, TutorialStep::Mask { { 186.45f, 193.88f }, { 0.0f, 0.0f }, { 132.99f, 120.55f }, true, {} },
            TutorialStep::Arrow { { 0.0f, 0.0f }, 90.0f, { 138.0f, 360.0f } }, A::None },
        { 7008, std::nullopt, std::nullopt, A::Summon },
        { 7009, std::nullopt, std::nullopt, A::None },
        { 7010, std::nullopt, std::nullopt, A::None },
        { 7012, std::nullopt, std::nullopt, A::None },
        { 7013, std::nullopt, std::nullopt, A::None },
        { 7014, std::nullopt, std::nullopt, A::None },
        { 7011, std::nullopt, std::nullopt, A::None },
    } };
    return steps;
}

} // namespace Game::Match

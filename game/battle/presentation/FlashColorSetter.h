#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace Engine {
class PosePlayer;
class SpriteRenderer;
} // namespace Engine

namespace Game::Battle {

// The hit flash and the spawn fade of a unit's sprites (on its "Character" node). The
// sprites take the colour as an added tint, so the normal tint (black) leaves them as drawn.
class FlashColorSetter : public Engine::Component {
public:
    static constexpr Engine::Color FlashTint { 0.49f, 0.49f, 0.49f, 1.0f };
    // The flash for a player who asked for less flashing: a faint glow, no white-out.
    static constexpr Engine::Color GentleFlashTint { 0.12f, 0.12f, 0.12f, 1.0f };
    static constexpr Engine::Color NormalTint { 0.0f, 0.0f, 0.0f, 1.0f };
    // The pause between a cut-short flash and the next one, so two hits read as two.
    static constexpr double RestartGap = 0.025;
    // Blend factor added per physics step in each phase of the spawn fade.
    static constexpr int FadeStepsPerPhase = 10;
    // The flinch a drawn unit plays with the flash, when its poses have one.
    static constexpr const char* HitPose = "Hit";

    float duration = 0.1f;

    void Awake() override;

    void Set();
    void ResetColor();
    // Fades the unit in from transparent through the flash tint, then runs afterDone.
    void PlaySpawnEffect(std::function<void()> afterDone);

    bool IsFlashing() const { return _isChanged; }
    // The added tint of a flash now, with the reduced-flashing setting.
    Engine::Color CurrentFlashTint() const;

private:
    Engine::Routine FlashRoutine(bool afterCut);
    Engine::Routine SpawnRoutine(std::function<void()> afterDone);
    void SetAddedTint(Engine::Color tint);
    void SetAlpha(float alpha);

    std::vector<Engine::SpriteRenderer*> _sprites;
    Engine::PosePlayer* _poses = nullptr;
    Engine::RoutineHandle _changeRoutine;
    Engine::RoutineHandle _spawnRoutine;
    bool _isChanged = false;
};

} // namespace Game::Battle

/*
 * Drives two colour effects over the same set of sprites: a short hit flash and a longer spawn
 * fade. Each runs as a routine with its own handle, so starting one again replaces its earlier
 * run. Both write the added tint, and the fade also writes the alpha. Awake() gathers the sprites
 * once, so renderers added later are not coloured.
 */
#include "game/battle/presentation/FlashColorSetter.h"

#include "engine/anim/PosePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/access/AccessibilityOptions.h"

namespace Game::Battle {

namespace {

// Linear per channel and not clamped: t 0 gives from, t 1 gives to, so callers keep t within 0 to
// 1.
Engine::Color Blend(Engine::Color from, Engine::Color to, float t)
{
    return { from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
        from.a + (to.a - from.a) * t };
}

} // namespace

void FlashColorSetter::Awake()
{
    _sprites = GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true);
    _poses = GetGameObject().GetComponentInChildren<Engine::PosePlayer>(true);
}

void FlashColorSetter::Set()
{
    // A hit during a flash stops it and restores the normal tint at once; the new routine then
    // waits out the gap before lighting up.
    const bool cut = _isChanged;
    if (cut) {
        StopRoutine(_changeRoutine);
        SetAddedTint(NormalTint);
    }
    _isChanged = true;
    _changeRoutine = StartRoutine(FlashRoutine(cut));
    if (_poses) {
        _poses->PlayOnce(HitPose);
    }
}

void FlashColorSetter::ResetColor()
{
    StopRoutine(_changeRoutine);
    _isChanged = false;
    SetAddedTint(NormalTint);
    SetAlpha(1.0f);
}

void FlashColorSetter::PlaySpawnEffect(std::function<void()> afterDone)
{
    // A fade cut short here never reaches its end, so its afterDone is not called.
    StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnRoutine(std::move(afterDone)));
}

Engine::Routine FlashColorSetter::FlashRoutine(bool afterCut)
{
    if (afterCut) {
        co_await Wait(RestartGap);
    }
    SetAddedTint(CurrentFlashTint());
    co_await Wait(duration);
    SetAddedTint(NormalTint);
    _isChanged = false;
}

Engine::Routine FlashColorSetter::SpawnRoutine(std::function<void()> afterDone)
{
    // Phase one brings the sprites in from transparent (alpha is the sprite tint's, the
    // added tint has none); phase two takes the added flash tint back to normal.
    const Engine::Color flash = CurrentFlashTint();
    SetAddedTint(flash);
    // Both ends are included, so alpha goes 0, 0.1 up to 1 in 11 physics steps, and the two phases
    // take 22.
    for (int step = 0; step <= FadeStepsPerPhase; ++step) {
        SetAlpha(static_cast<float>(step) / FadeStepsPerPhase);
        co_await NextPhysicsStep();
    }
    for (int step = 0; step <= FadeStepsPerPhase; ++step) {
        // At step 5 a flash channel of 0.49 is down to 0.245.
        SetAddedTint(Blend(flash, NormalTint, static_cast<float>(step) / FadeStepsPerPhase));
        co_await NextPhysicsStep();
    }
    SetAddedTint(NormalTint);
    SetAlpha(1.0f);
    if (afterDone) {
        afterDone();
    }
}

Engine::Color FlashColorSetter::CurrentFlashTint() const
{
    return UI::AccessibilityOptions::Of(GetWorld()).ReducedMotion() ? GentleFlashTint : FlashTint;
}

void FlashColorSetter::SetAddedTint(Engine::Color tint)
{
    for (Engine::SpriteRenderer* sprite : _sprites) {
        sprite->AddedTint = tint;
    }
}

void FlashColorSetter::SetAlpha(float alpha)
{
    for (Engine::SpriteRenderer* sprite : _sprites) {
        sprite->Tint.a = alpha;
    }
}

} // namespace Game::Battle

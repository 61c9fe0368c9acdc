/*
 * Drives the moving samples with per-frame and timed updates. Sweeps run a coroutine that turns
 * elapsed clock time into a value and hands it to the subclass's Show; the coin's frames advance
 * on events of an animator clip; a stage object is re-placed over its UI box late in each frame.
 */
#include "game/app/GalleryMotion.h"

#include "engine/anim/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace App::Gallery {

namespace {

// The hit flash's added tint; black is none.
constexpr Engine::Color FlashTint { 0.49f, 0.49f, 0.49f, 1.0f };

} // namespace

// Six frames of 0.12 s: the coin turns once in 0.72 s.
constexpr std::string_view CoinController = R"({
  "clips": [
    {
      "name": "Spin", "length": 0.72, "loop": true,
      "events": [
        { "name": "Frame", "time": 0.12 }, { "name": "Frame", "time": 0.24 }, { "name": "Frame", "time": 0.36 },
        { "name": "Frame", "time": 0.48 }, { "name": "Frame", "time": 0.60 }, { "name": "Frame", "time": 0.72 }
      ]
    }
  ],
  "states": [ { "name": "Spin", "clip": "Spin" } ]
})";

CoinAnimation::CoinAnimation(Engine::World& world)
    : System(world)
{
    world.GetSystem<Engine::AnimatorControllers>().Add(Path, CoinController);
}

void StageOnBox::LateUpdate()
{
    const Engine::UI::RectTransform* box = Box.Get();
    const Engine::UI::Canvas* canvas = box ? box->GetRootCanvas() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    // Without a box, a root canvas or a main camera the object stays where it last was.
    if (!canvas || !camera) {
        return;
    }
    const Engine::Vec2 screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen().Size();
    const Engine::Vec2 centre = canvas->CanvasToScreen(box->GetCanvasRect().Center());
    GetTransform().SetPosition(camera->ScreenToWorld(centre, screen));
    const float pixelsPerUnit = camera->PixelsPerUnit(screen.y);
    // Pixels wanted per stage unit over pixels the camera gives per world unit: a canvas factor of
    // 0.5 gives 0.5 * 108 / 108 = 0.5. The fallback of 1 avoids dividing by zero.
    const float scale = pixelsPerUnit > 0.0f ? canvas->GetScaleFactor() * CanvasUnitsPerUnit / pixelsPerUnit : 1.0f;
    GetTransform().SetLocalScale({ scale, scale });
}

void FrameSwapper::OnAnimationEvent(std::string_view name)
{
    auto* sprite = GetComponent<Engine::SpriteRenderer>();
    if (name != "Frame" || !sprite || Frames.empty()) {
        return;
    }
    // The modulo on reading matters for a single frame: _next starts at 1, and 1 % 1 gives index
    // 0.
    sprite->Sprite = Frames[_next % Frames.size()];
    _next = (_next + 1) % Frames.size();
}

void FlashPulse::OnEnable()
{
    StartRoutine(Run());
}

Engine::Routine FlashPulse::Run()
{
    auto* sprite = GetComponent<Engine::SpriteRenderer>();
    while (sprite) {
        // The wait and the flash add up: 0.8 + 0.1 s makes a cycle of about 0.9 s by default.
        co_await Wait(Interval);
        sprite->AddedTint = FlashTint;
        co_await Wait(0.1);
        sprite->AddedTint = Engine::Color::Black();
    }
}

void Sweep::OnEnable()
{
    StartRoutine(Run());
}

float Sweep::ValueAt(double seconds) const
{
    // Both divisors below must be above zero.
    if (Period <= 0.0 || High <= Low) {
        return Low;
    }
    // Phase 0..2 over one period: up from Low to High, then back down.
    const double startPhase = (Start - Low) / (High - Low);
    // With Low 0, High 1, Start 0.65 and Period 4, one second gives 0.65 + 0.5 = 1.15, past the
    // peak, so the value is 2 - 1.15 = 0.85.
    const double phase = std::fmod(startPhase + 2.0 * seconds / Period, 2.0);
    const double rising = phase <= 1.0 ? phase : 2.0 - phase;
    return Low + static_cast<float>(rising) * (High - Low);
}

Engine::Routine Sweep::Run()
{
    // Taken anew at each enable, so the sweep restarts from Start.
    const double begin = GetWorld().GetClock().Time();
    for (;;) {
        Show(ValueAt(GetWorld().GetClock().Time() - begin));
        co_await Engine::NextFrame();
    }
}

void FillSweep::Show(float value)
{
    if (auto* image = Target.Get()) {
        image->SetFillAmount(value);
    }
    if (auto* label = Label.Get()) {
        label->SetText(fmt::format("{} {:.0f}%", Caption, value * 100.0f));
    }
}

void FadeSweep::Show(float value)
{
    if (auto* group = Target.Get()) {
        group->Alpha = value;
    }
    if (auto* label = Label.Get()) {
        label->SetText(fmt::format("Alpha {:.2f}", value));
    }
}

} // namespace App::Gallery

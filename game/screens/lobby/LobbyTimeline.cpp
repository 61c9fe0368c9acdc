/*
 * Runs the intro as a single playhead that Update advances and Draw turns into opacity. Until the
 * tap, crossing LoopAt sends the playhead back to LoopStart; the tap moves it to the closing
 * stretch, and reaching Length ends it. Restarted and Finished tell the rest of the lobby about
 * these two moments.
 */
#include "game/screens/lobby/LobbyTimeline.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace Screens {

namespace {

constexpr double FadeInSeconds = 1.0;
constexpr double BlinkSeconds = 1.2;

} // namespace

void LobbyTimeline::Awake()
{
    if (Engine::GameObject* touch = GetGameObject().Find("IntroTouch")) {
        if (auto* button = touch->GetComponent<Engine::UI::Button>()) {
            button->OnClick.Add([this] { RestartTimeline(); });
        }
    }
}

void LobbyTimeline::Start()
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayBg(UI::BgSound::Intro);
    }
    Draw();
}

void LobbyTimeline::Update()
{
    if (!_playing) {
        return;
    }
    const double before = _time;
    _time += GetWorld().GetClock().DeltaTime();
    // Comparing the times before and after the step catches the crossing even when no frame lands
    // exactly on LoopAt.
    if (!_tapped && before < LoopAt && _time >= LoopAt) {
        LoopTimeline();
    }
    if (_time >= Length) {
        FinishTimeline();
        return;
    }
    Draw();
}

void LobbyTimeline::LoopTimeline()
{
    if (!_tapped) {
        // The overshoot is carried over to keep the loop's length steady: 12.02 becomes 8.067 +
        // 0.02 = 8.087.
        _time = LoopStart + (_time - LoopAt);
    }
}

void LobbyTimeline::RestartTimeline()
{
    // Further taps are ignored, so the closing stretch cannot be started over and Restarted is
    // raised once at most.
    if (_tapped || !_playing) {
        return;
    }
    _tapped = true;
    _time = RestartAt;
    Restarted.Raise();
    Draw();
}

void LobbyTimeline::FinishTimeline()
{
    if (!_playing) {
        return;
    }
    // Cleared before the event goes out, so a handler that calls back in finds the intro already
    // over.
    _playing = false;
    GetGameObject().SetActive(false);
    Finished.Raise();
}

void LobbyTimeline::Draw()
{
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) {
        const double in = std::clamp(_time / FadeInSeconds, 0.0, 1.0);
        // With the defaults the fade-out lasts 16 - 14.57 = 1.43 seconds, so at 15.285 the title
        // is half transparent.
        const double out = std::clamp((Length - _time) / (Length - RestartAt), 0.0, 1.0);
        group->Alpha = static_cast<float>(_tapped ? out : in);
    }
    if (Engine::GameObject* prompt = GetGameObject().Find("TextTouch")) {
        prompt->SetActive(!_tapped && _time >= LoopStart);
        if (auto* group = prompt->GetComponent<Engine::UI::CanvasGroup>()) {
            const double phase = std::fmod(_time - LoopStart, BlinkSeconds) / BlinkSeconds;
            // Opacity swings between 1 and 0.35: full at the start of each 1.2 second blink,
            // lowest 0.6 seconds in, then full again.
            group->Alpha = static_cast<float>(0.35 + 0.65 * std::abs(std::cos(phase * 3.14159265358979)));
        }
    }
}

} // namespace Screens

#include "game/screens/adverts/AdvertScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Screens {

Engine::GameObject& AdvertScreen::Overlay()
{
    // Made on the first advert, so a game that never shows one needs no advert art.
    if (_overlay.Get() == nullptr) {
        auto& made = GetWorld().Instantiate(OverlayTemplate, &GetGameObject());
        _overlay = &made.FindRequired("Overlay");
        _countdown = _overlay->FindRequired("TextCountdown").GetComponent<Engine::UI::Text>();
        if (auto* close = _overlay->FindRequired("ButtonClose").GetComponent<Engine::UI::Button>()) {
            close->OnClick.Add([this] { CloseEarly(); });
        }
    }
    return *_overlay.Get();
}

void AdvertScreen::Play(double seconds, std::function<void(bool watchedToEnd)> closed)
{
    _closed = std::move(closed);
    Overlay().SetActive(true);
    if (_pause) {
        _pause(true);
    }
    // Rounds up to whole seconds: 4.2 counts 5, 4, 3, 2, 1.
    _running = StartRoutine(Countdown(static_cast<int>(std::ceil(seconds))));
}

Engine::Routine AdvertScreen::Countdown(int seconds)
{
    for (int left = seconds; left > 0; --left) {
        if (auto* text = _countdown.Get()) {
            text->SetText(std::to_string(left));
        }
        co_await Wait(1.0);
    }
    Finish(true);
}

void AdvertScreen::CloseEarly()
{
    if (IsPlaying()) {
        // Stopped first, or the countdown would later reach Finish(true) for an advert already
        // closed.
        StopRoutine(_running);
        Finish(false);
    }
}

void AdvertScreen::Finish(bool watchedToEnd)
{
    Overlay().SetActive(false);
    // The callback is taken out and cleared before it is called, so IsPlaying is false by then and
    // the callback can start another advert.
    auto closed = std::move(_closed);
    _closed = nullptr;
    if (_pause) {
        _pause(false);
    }
    if (closed) {
        closed(watchedToEnd);
    }
}

void AdvertScreen::After(double seconds, std::function<void()> action)
{
    // The values are passed as parameters because a coroutine keeps those in its own frame.
    // Captures would die with the temporary lambda at the first wait.
    StartRoutine([](AdvertScreen& self, double wait, std::function<void()> then) -> Engine::Routine {
        co_await self.Wait(wait);
        then();
    }(*this, seconds, std::move(action)));
}

} // namespace Screens

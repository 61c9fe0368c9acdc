#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/adverts/IAdvertService.h"

#include <functional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Screens {

// Where the local advert service plays: a full-screen view above every canvas with a
// countdown and a close button. The app is paused while it shows, as a phone pauses a
// game under a video advert, and resumed when it closes.
class AdvertScreen final : public Engine::Component, public Services::IAdvertScreen {
public:
    static constexpr const char* OverlayTemplate = "AdvertOverlay";

    void Play(double seconds, std::function<void(bool watchedToEnd)> closed) override;
    bool IsPlaying() const { return static_cast<bool>(_closed); }
    // The player closes the advert (its close button).
    void CloseEarly();

    // Told true at the start of an advert and false at its end.
    void SetPauseHandler(std::function<void(bool paused)> handler) { _pause = std::move(handler); }
    // Runs `action` after `seconds` of game time, for the advert service's loads.
    void After(double seconds, std::function<void()> action);

private:
    Engine::GameObject& Overlay();
    Engine::Routine Countdown(int seconds);
    void Finish(bool watchedToEnd);

    Engine::Ref<Engine::GameObject> _overlay;
    Engine::Ref<Engine::UI::Text> _countdown;
    std::function<void(bool)> _closed;
    std::function<void(bool)> _pause;
    Engine::RoutineHandle _running {};
};

} // namespace Screens

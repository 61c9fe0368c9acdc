#pragma once

#include "game/ui/popups/NetworkErrorDoType.h"
#include "game/ui/popups/NonClosablePopup.h"

#include <functional>

namespace Engine::UI {
class Text;
}

namespace UI {

// Shown while the network is down: counts its retries once a second in "TextWait"
// (text 552 and the count) and asks for a new network check at each; on closing it
// asks for a deferred save when it was opened for a failed write.
class NetworkErrorPopup : public NonClosablePopup {
public:
    static constexpr int WaitTextId = 552;

    void Set(NetworkErrorDoType type);
    // The network check run at every retry; set by the network clock.
    void SetRetry(std::function<void()> retry) { _retry = std::move(retry); }
    // Where the deferred save is asked for; the game's save writer unless set.
    void SetSaveRequest(std::function<void()> save) { _save = std::move(save); }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;

private:
    Engine::Routine RetryRoutine();

    Engine::UI::Text* _waitText = nullptr;
    NetworkErrorDoType _toDo = NetworkErrorDoType::None;
    std::function<void()> _retry;
    std::function<void()> _save;
};

} // namespace UI

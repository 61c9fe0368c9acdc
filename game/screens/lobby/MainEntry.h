#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/popups/BasePopup.h"

#include <functional>
#include <string>
#include <vector>

namespace UI {
class ButtonSetter;
}

namespace Screens {

// The lobby's home screen. Each time it is shown it announces, one popup after the
// other, what changed since: the account level, the new best tier, each hero that tier
// unlocked, and then opens the hero screen. It stays off the popup stacks and is
// hidden while a full popup covers the lobby.
class MainEntry : public UI::BasePopup {
public:
    // Paths below this popup of the buttons that open the hero and the daily popups.
    std::string HeroOpenerPath;
    std::string DailyRewardOpenerPath;

    bool IsFull() const override { return false; }
    void WhenEnabled() override;

    // The chain's steps; each returns whether it opened a popup.
    bool CheckLevelUp();
    bool CheckTierUp();
    bool CheckNewHero();
    void OpenCharacterUnlockPopup(std::size_t idx, std::vector<int> unlocked);

    // The first entry's daily login reward: granted by the check, shown by the popups.
    void DailyRewardCheck();

    // Whether an announcement of the chain is open (or its next one is on the way).
    bool IsChainRunning() const { return _chainRunning; }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool JoinsStacks() const override { return false; }

private:
    UI::ButtonSetter& Opener(const std::string& path);
    // Runs a step of the chain at the frame's safe point, while this popup lives.
    void Later(std::function<void()> step);
    // A close action of the chain: the next step, unless the lobby is being left.
    void Continue(bool (MainEntry::*step)());
    void EndChain() { _chainRunning = false; }

    bool _isFirst = true;
    bool _chainRunning = false;
    bool _leaving = false;
    Engine::Event<int>::Token _loaded = 0;
    Engine::Event<int>::Token _unloaded = 0;
};

} // namespace Screens

#pragma once

#include "engine/core/Component.h"

namespace Game::Match {

class RewardsView;

// One more box deal after a rewarded advert, once per result. A reward that arrives
// after the result has closed (or for an earlier result) does nothing.
class MoreChestButton : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();

    // A new result: the button may be used once.
    void Reset(RewardsView& rewards);
    // The result closed: a pending advert's reward is dropped.
    void Cancel();
    bool IsPending() const { return _pending; }

private:
    void Reward(unsigned request);

    RewardsView* _rewards = nullptr;
    unsigned _request = 0;
    bool _pending = false;
};

} // namespace Game::Match

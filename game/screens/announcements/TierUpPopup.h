#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "game/ui/popups/PopupHandleCloseAction.h"

namespace Meta {
struct BattleLevelMeta;
}

namespace Screens {

// Announces a new best tier. The badge opens on the tier below and switches to the new
// one at the moment its animation calls TierChange; what the new tier brings (a hero,
// stronger Kings) shows from then on.
class TierUpPopup : public UI::PopupHandleCloseAction {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetTierInfo(const Meta::BattleLevelMeta& meta);
    void TierChange();
};

// The badge's animation events, passed to the popup above it.
class TierUpBadge : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override;
};

} // namespace Screens

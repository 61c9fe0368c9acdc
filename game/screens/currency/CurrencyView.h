#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/views/IViewHost.h"

namespace Screens {

// The currency bar that lives across scenes: its canvas shows only while the lobby is
// the loaded scene, so a match or the matching screen never shows it. The counters
// inside are told when it shows and hides, as views in a popup are.
class CurrencyView final : public Engine::Component, public UI::IViewHost {
public:
    bool IsShown() const { return _shown; }

    void AddWhenEnabled(std::function<void()> action) override { _whenEnabled.Add(std::move(action)); }
    void AddWhenDisabled(std::function<void()> action) override { _whenDisabled.Add(std::move(action)); }
    bool IsShowPending() const override { return !_shown; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(int sceneIndex);

    Engine::Event<> _whenEnabled;
    Engine::Event<> _whenDisabled;
    Engine::Event<int>::Token _loaded = 0;
    Engine::Event<int>::Token _unloaded = 0;
    bool _shown = false;
};

} // namespace Screens

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/views/IViewHost.h"

namespace Testing {

// Stands in for the popup or bar a lobby element sits in: made shown, and shown or
// hidden on the test's word.
class ViewHost final : public Engine::Component, public UI::IViewHost {
public:
    void AddWhenEnabled(std::function<void()> action) override { _shown.Add(std::move(action)); }
    void AddWhenDisabled(std::function<void()> action) override { _hidden.Add(std::move(action)); }
    bool IsShowPending() const override { return false; }

    void Show() { _shown.Raise(); }
    void Hide() { _hidden.Raise(); }

private:
    Engine::Event<> _shown;
    Engine::Event<> _hidden;
};

} // namespace Testing

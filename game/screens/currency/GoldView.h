#pragma once

#include "engine/core/Object.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

namespace Engine::UI {
class Text;
}

namespace Screens {

// The gold counter: grouped digits, capped in its text at "+9,999,999" so a rich
// player's count never overflows its box.
class GoldView final : public UI::View, public Save::IObserver {
public:
    static constexpr long long ShownLimit = 10'000'000;
    static std::string GoldText(long long gold);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Awake() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Redraw();

    SubjectWatch _watch { *this };
    Engine::Ref<Engine::UI::Text> _text;
};

} // namespace Screens

#pragma once

#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/ButtonSetter.h"

#include <functional>

namespace Save {
class HeroData;
}

namespace Screens {

// One entry of the hero list: portrait, class, level, the gemstones toward the next
// level (or the tier that unlocks it) and a mark while it can be upgraded. Pressing
// it opens its detail.
class HeroView final : public UI::ButtonSetter, public Save::IObserver {
public:
    using Opener = std::function<void(HeroView&)>;

    void Set(Save::HeroData& hero, Opener open);
    Save::HeroData* Data() const { return _data; }
    void ShowSelected(bool isOn);

    void OnButtonClicked() override;
    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    void Watch();
    void RedrawHero();
    void RedrawNotify();

    SubjectWatch _watch { *this };
    Save::HeroData* _data = nullptr;
    Opener _open;
};

} // namespace Screens

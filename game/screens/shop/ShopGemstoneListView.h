#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "game/save/IObserver.h"
#include "game/screens/common/SubjectWatch.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Screens {

class ShopGemstoneView;

// The gemstone offers, one ShopGemstoneView child per slot in slot order, plus one
// showing the next slot the account level opens. A new slot rebuilds the list; a full
// refresh fades the old offers out and the new ones in, one after the other.
class ShopGemstoneListView final : public UI::View, public Save::IObserver {
public:
    static constexpr float FadeDistance = 100.0f;

    void MakeList(bool force);
    std::vector<ShopGemstoneView*> Views() const;
    // The wait between two views of the refresh animation.
    static double RefreshInterval(int viewCount);

    void UpdateStatus(Save::ObserverType type) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override { _watch.Clear(); }

private:
    Engine::Routine PlayRefresh();
    int ShownCount() const;
    void RememberHomes();

    SubjectWatch _watch { *this };
    // Each view's place in the template, where the refresh brings it back.
    std::vector<Engine::Vec2> _homes;
};

} // namespace Screens

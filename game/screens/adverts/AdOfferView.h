#pragma once

#include "game/save/IObserver.h"
#include "game/ui/views/View.h"

namespace Screens {

// A lobby offer of one advert product. Shown while the product's adverts are left
// today and, for the energy offer, while the energy is below 2; once the day's adverts
// are used it hides for the rest of the run. It decides after the day's check has
// cleared yesterday's count, so it looks again whenever that count changes.
class AdOfferView : public UI::View, public Save::IObserver {
public:
    void UpdateStatus(Save::ObserverType type) override;

    void Start() override;
    void OnDestroy() override;

protected:
    virtual int Product() const = 0;
    // Whether the offer fits the player's state now, apart from the daily limit.
    virtual bool Fits() const { return true; }
    virtual bool WatchesEnergy() const { return false; }

private:
    void Check();
    void StopObserving();

    bool _observing = false;
    bool _spent = false;
};

class GoldAdView final : public AdOfferView {
protected:
    int Product() const override;
};

class EnergyAdView final : public AdOfferView {
public:
    static constexpr int BelowEnergy = 2;

protected:
    int Product() const override;
    bool Fits() const override;
    bool WatchesEnergy() const override { return true; }
};

} // namespace Screens

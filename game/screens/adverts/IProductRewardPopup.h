#pragma once

namespace Meta {
struct InAppProductMeta;
}

namespace Screens {

// The reward popup as the advert button knows it: the popup that shows what a
// granted product gave. The popup itself sits in a folder above this one.
class IProductRewardPopup {
public:
    virtual ~IProductRewardPopup() = default;
    // Shows the product's reward line and opens the popup.
    virtual void Set(const Meta::InAppProductMeta& product) = 0;
};

} // namespace Screens

#pragma once

#include "engine/core/System.h"

#include <algorithm>

namespace Engine::UI {

// How much larger than written every UI text is drawn: a reader's setting. A text
// whose box cannot hold it at that size is drawn smaller again (see the drawer's fit).
class TextScaling final : public System {
public:
    static constexpr float MinFactor = 1.0f;
    static constexpr float MaxFactor = 1.5f;

    using System::System;

    void SetFactor(float factor) { _factor = std::clamp(factor, MinFactor, MaxFactor); }
    float Factor() const { return _factor; }

private:
    float _factor = 1.0f;
};

} // namespace Engine::UI

#pragma once

#include "engine/core/Component.h"

namespace UI {

// Sets the canvas scaler on its object to fit the reference area on this screen:
// match the width on screens narrower than 1920 x 1080, else the height.
class ResolutionSetter : public Engine::Component {
public:
    void Awake() override;

    static float MatchFor(int screenWidth, int screenHeight);
};

} // namespace UI

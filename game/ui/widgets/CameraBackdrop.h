#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace UI {

// On a background: the colour the main camera clears to while the background is shown,
// so a background's plain lower ground needs no picture of its own (a cleared screen
// costs nothing next to a copied full-width layer).
class CameraBackdrop : public Engine::Component {
public:
    Engine::Color color { 0.0f, 0.0f, 0.0f, 1.0f };

    void OnEnable() override;
    void Start() override;

private:
    void Apply();
};

} // namespace UI

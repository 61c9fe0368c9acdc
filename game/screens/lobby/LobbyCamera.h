#pragma once

#include "engine/core/Component.h"

namespace Screens {

// Keeps the whole lobby scene in view on any window shape: the camera shows at least
// ViewHalfHeight above and below its centre and ViewHalfWidth to each side.
class LobbyCamera : public Engine::Component {
public:
    float ViewHalfHeight = 5.4f;
    float ViewHalfWidth = 9.6f;

    void LateUpdate() override;
};

} // namespace Screens

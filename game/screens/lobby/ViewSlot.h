#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Screens {

// A place in a screen for a view that another screen's template provides, made there
// by name when this is made. Until that template exists the place stays empty.
class ViewSlot : public Engine::Component {
public:
    std::string Template;

    void Awake() override;
};

} // namespace Screens

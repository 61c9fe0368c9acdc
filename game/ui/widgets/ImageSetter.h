#pragma once

#include "game/ui/views/View.h"

#include <string>

namespace UI {

// A view that shows a sprite on the image of its object.
class ImageSetter : public View {
public:
    void Set(const std::string& sprite);
};

} // namespace UI

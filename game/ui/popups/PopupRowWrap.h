#pragma once

#include "engine/core/Component.h"

namespace UI {

// Marks a middle child of a full-canvas popup as one row of equal cells (children
// anchored to its middle, evenly spaced) that may wrap into several shorter rows on a
// window taller than wide. The popup's content fit picks the number of columns, no
// fewer than MinColumns, that lets the cells grow largest, and gives the row's panel
// the height the extra rows take.
class PopupRowWrap final : public Engine::Component {
public:
    int MinColumns = 2;
};

} // namespace UI

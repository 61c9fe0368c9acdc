/*
 * Fills its object with an instance of the named template once, on Awake.
 */
#include "game/screens/lobby/ViewSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

#include <spdlog/spdlog.h>

namespace Screens {

void ViewSlot::Awake()
{
    // An empty name is a slot left unused on purpose, so it passes without the log line below.
    if (Template.empty()) {
        return;
    }
    if (!GetWorld().GetTemplates().Has(Template)) {
        spdlog::info("'{}' has no view yet: the template '{}' does not exist", GetGameObject().GetName(), Template);
        return;
    }
    GetWorld().Instantiate(Template, &GetGameObject());
}

} // namespace Screens

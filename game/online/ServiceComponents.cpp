/*
 * Ties each component class to the string by which templates ask for it, so a class can be renamed
 * freely while its string has to keep matching the templates.
 */
#include "game/online/ServiceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/online/GoogleLoginButton.h"
#include "game/online/GuestLoginButton.h"
#include "game/online/ProfileChooserView.h"
#include "game/online/VersionChecker.h"

namespace Services {

void RegisterServiceComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<GuestLoginButton>("GuestLoginButton");
    registry.Register<GoogleLoginButton>("GoogleLoginButton");
    registry.Register<ProfileChooserView>("ProfileChooserView");
    registry.Register<VersionChecker>("VersionChecker");
}

} // namespace Services

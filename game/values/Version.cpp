/*
 * Returns the version text and number that the build supplies.
 */
#include "game/values/Version.h"

namespace Values::Version {

std::string_view Name()
{
    return VELTRANA_VERSION;
}

int Code()
{
    return VELTRANA_VERSION_CODE;
}

} // namespace Values::Version

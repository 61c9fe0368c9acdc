/*
 * Turns an effect's name into its enum member.
 */
#include "game/ui/sound/SoundTypes.h"

#include "engine/core/Fatal.h"

namespace UI {

EffectSound EffectSoundFromName(std::string_view name)
{
    if (name == "None") {
        return EffectSound::None;
    }
    // The index becomes the enum value ("Meteor" at 2), so the table must keep the enum's order.
    for (std::size_t i = 0; i < EffectSoundNames.size(); ++i) {
        if (EffectSoundNames[i] == name) {
            return static_cast<EffectSound>(i);
        }
    }
    Engine::Fatal("unknown effect sound '{}'", name);
}

} // namespace UI

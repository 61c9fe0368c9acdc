/*
 * Loads a player's display and key settings from the preferences and writes changes back. The
 * constructor turns stored numbers into valid settings and applies the text size without raising
 * Changed. The setters then share one order: update the field, store it, apply it where needed and
 * raise Changed last, so listeners read the new value.
 */
#include "game/ui/access/AccessibilityOptions.h"

#include "engine/core/World.h"
#include "engine/ui/TextScaling.h"
#include "game/values/PlayerPrefKey.h"

#include <cstdlib>

namespace UI {

namespace {

int NearestTextSize(int percent)
{
    int nearest = AccessibilityOptions::TextSizes.front();
    for (int size : AccessibilityOptions::TextSizes) {
        // The strict comparison gives a tie to the smaller size: 140 is 10 away from both 130 and
        // 150 and becomes 130. Values outside the range end at 100 or 150.
        if (std::abs(size - percent) < std::abs(nearest - percent)) {
            nearest = size;
        }
    }
    return nearest;
}

} // namespace

AccessibilityOptions::AccessibilityOptions(Engine::World& world)
    : System(world)
{
    const Engine::Preferences& prefs = world.GetPreferences();
    _colourBlind = prefs.GetInt(Values::PlayerPrefKey::colourBlind) == 1;
    _reducedMotion = prefs.GetInt(Values::PlayerPrefKey::reducedMotion) == 1;
    _textSize = NearestTextSize(prefs.GetInt(Values::PlayerPrefKey::textSize, TextSizes.front()));
    const KeyBindings defaults = KeyBindings::Defaults();
    std::array<int, KeyBindings::ActionCount> codes {};
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        // An action without a stored code gets its default key; FromCodes then judges the set as a
        // whole.
        codes.at(static_cast<std::size_t>(action))
            = prefs.GetInt(Values::PlayerPrefKey::keyBinding.at(static_cast<std::size_t>(action)),
                static_cast<int>(defaults.KeyOf(action)));
    }
    _keys = KeyBindings::FromCodes(codes);
    ApplyTextSize();
}

AccessibilityOptions& AccessibilityOptions::Of(Engine::World& world)
{
    return world.GetSystem<AccessibilityOptions>();
}

void AccessibilityOptions::SetColourBlind(bool on)
{
    _colourBlind = on;
    GetWorld().GetPreferences().SetInt(Values::PlayerPrefKey::colourBlind, on ? 1 : 0);
    Changed.Raise();
}

void AccessibilityOptions::SetTextSizePercent(int percent)
{
    // The rounded size is what gets stored, so a request for 120 saves 115.
    _textSize = NearestTextSize(percent);
    GetWorld().GetPreferences().SetInt(Values::PlayerPrefKey::textSize, _textSize);
    ApplyTextSize();
    Changed.Raise();
}

void AccessibilityOptions::SetReducedMotion(bool on)
{
    _reducedMotion = on;
    GetWorld().GetPreferences().SetInt(Values::PlayerPrefKey::reducedMotion, on ? 1 : 0);
    Changed.Raise();
}

KeyBindings::Change AccessibilityOptions::Rebind(int action, Engine::Key key)
{
    const KeyBindings::Change change = _keys.Rebind(action, key);
    // The other outcomes leave the keys as they were, so nothing is stored or raised. A swap
    // alters two actions, which is why StoreKeys writes the full set.
    if (change.outcome == KeyBindings::Outcome::Bound || change.outcome == KeyBindings::Outcome::Swapped) {
        StoreKeys();
        Changed.Raise();
    }
    return change;
}

void AccessibilityOptions::ResetKeys()
{
    _keys = KeyBindings::Defaults();
    StoreKeys();
    Changed.Raise();
}

void AccessibilityOptions::StoreKeys()
{
    Engine::Preferences& prefs = GetWorld().GetPreferences();
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        prefs.SetInt(Values::PlayerPrefKey::keyBinding.at(static_cast<std::size_t>(action)),
            static_cast<int>(_keys.KeyOf(action)));
    }
}

void AccessibilityOptions::ApplyTextSize()
{
    // Percent to factor: 115 becomes 1.15.
    GetWorld().GetSystem<Engine::UI::TextScaling>().SetFactor(static_cast<float>(_textSize) / 100.0f);
}

} // namespace UI

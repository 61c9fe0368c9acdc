#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "game/ui/access/KeyBindings.h"

#include <array>

namespace Engine {
class World;
}

namespace UI {

// The reading and play aids of one player, kept in the preference store: colour-blind
// marks, the text size, toned-down flashes and shakes, and the keys of the summon row
// and the spell. Made on first use from the stored values; every change is stored at
// once and raised through Changed, so what shows the setting follows it. None of them
// touches a rule of the battle.
class AccessibilityOptions final : public Engine::System {
public:
    static constexpr std::array<int, 4> TextSizes { 100, 115, 130, 150 };

    explicit AccessibilityOptions(Engine::World& world);

    static AccessibilityOptions& Of(Engine::World& world);

    bool ColourBlind() const { return _colourBlind; }
    void SetColourBlind(bool on);
    // One of TextSizes.
    int TextSizePercent() const { return _textSize; }
    // The nearest of TextSizes; also the factor every UI text is drawn at.
    void SetTextSizePercent(int percent);
    bool ReducedMotion() const { return _reducedMotion; }
    void SetReducedMotion(bool on);

    const KeyBindings& Keys() const { return _keys; }
    KeyBindings::Change Rebind(int action, Engine::Key key);
    void ResetKeys();

    Engine::Event<> Changed;

private:
    void StoreKeys();
    void ApplyTextSize();

    bool _colourBlind = false;
    int _textSize = TextSizes.front();
    bool _reducedMotion = false;
    KeyBindings _keys = KeyBindings::Defaults();
};

} // namespace UI

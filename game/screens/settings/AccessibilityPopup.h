#pragma once

#include "game/ui/access/KeyBindings.h"
#include "game/ui/popups/PopupHaveOpener.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Screens {

// The reading and play aids, opened from the settings popup. Two switches (colour-blind
// marks, less flashing and shaking), four text sizes, and the keys of the summon row's
// cards and of the spell: "change" waits for the next key, which then serves that
// action (a key another action held is swapped, a key no action may have is refused,
// the back key cancels); the status line says what happened. Every change is stored
// and takes effect at once.
class AccessibilityPopup final : public UI::PopupHaveOpener {
public:
    void Awake() override;
    void Update() override;
    void WhenEnabled() override;

    // While a key is awaited the back key only cancels the wait.
    bool IsClosableByEsc() const override { return !_awaiting && PopupHaveOpener::IsClosableByEsc(); }

    // The action waiting for its key, if any.
    std::optional<int> Awaiting() const { return _awaiting; }
    void BeginRebind(int action);
    // The next key press while waiting: the back key cancels, any other is offered.
    void OfferKey(Engine::Key key);
    const std::string& Status() const;

    // What a key action is called on screen ("Card 3", "Spell").
    static std::string ActionName(int action);

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    struct KeyRow {
        Engine::UI::Text* Key = nullptr;
        Engine::UI::Button* Change = nullptr;
    };

    void Redraw();
    void SetStatus(std::string status);

    Engine::UI::Button& ButtonAt(std::string_view path) const;
    Engine::UI::Text& TextAt(std::string_view path) const;

    Engine::UI::Text* _colourBlind = nullptr;
    Engine::UI::Text* _reducedMotion = nullptr;
    std::array<Engine::UI::Image*, 4> _sizes {};
    std::array<KeyRow, UI::KeyBindings::ActionCount> _keys {};
    Engine::UI::Text* _status = nullptr;
    std::optional<int> _awaiting;
};

} // namespace Screens

#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/PopupHaveOpener.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Screens {

// The developer console: a command line typed on the keyboard (letters, digits and
// spaces; Backspace erases, Enter runs) and the reply of the last command.
class CheatPopup final : public UI::PopupHaveOpener {
public:
    static constexpr std::size_t MaxLineLength = 40;

    const std::string& Line() const { return _line; }
    // Runs the typed line and clears it.
    void Submit();
    void Type(char c);
    void Erase();

    void Update() override;
    void Awake() override;

protected:
    bool MayCloseWithoutOpener() const override { return true; }

private:
    void DrawLine();

    std::string _line;
    Engine::Ref<Engine::UI::Text> _command;
    Engine::Ref<Engine::UI::Text> _reply;
};

} // namespace Screens

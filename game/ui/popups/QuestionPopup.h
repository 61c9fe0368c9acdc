#pragma once

#include "game/ui/popups/Popup.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Text;
}

namespace UI {

// A yes-or-no question over the screens: "TextMessage" asks, "ButtonYes" closes it and
// runs the asker's action, "ButtonNo" and the back key close it and drop the action. A
// new question replaces the one on screen, which counts as a no.
class QuestionPopup : public Popup {
public:
    void Awake() override;
    void Close() override;

    void Ask(const std::string& question, std::function<void()> onYes);
    // As the buttons: the action runs once, after the popup has closed, and only for yes.
    void Answer(bool yes);
    std::string GetQuestion() const;

private:
    Engine::UI::Text* _text = nullptr;
    std::function<void()> _onYes;
};

} // namespace UI

#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/popups/BasePopup.h"

#include <string>

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace UI {

// A short message over everything: the text "TextMessage" fades out over a second and
// the message hides. A new message replaces the one on screen and starts again; there
// is no queue. Messages stay off the pool's stacks.
class MessagePopup : public BasePopup {
public:
    static constexpr double FadeSeconds = 1.0;

    bool IsFull() const override { return false; }

    // Shows `message` and fades it out.
    virtual void Set(const std::string& message);
    std::string GetMessage() const;

    // Finds the text and the canvas group (fatal without them), then the popup's hook.
    void Awake() override;

protected:
    bool JoinsStacks() const override { return false; }
    // Stops a running fade, shows `message` at full alpha.
    void Init(const std::string& message);

private:
    Engine::Routine FadeOut();

    Engine::UI::Text* _text = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    Engine::TweenHandle _fade;
};

} // namespace UI

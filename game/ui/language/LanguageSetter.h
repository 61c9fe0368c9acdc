#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Text;
}

namespace UI {

// Fills the text element on its object from the string table, once, when it is first
// enabled with nothing in it; a text that code (or an earlier enabling) already set
// is left alone. textId 0 only dresses the element for the run's language.
class LanguageSetter : public Engine::Component {
public:
    int textId = 0;

    void OnEnable() override;

    // Finds and remembers the text element. The glyphs come from the run's font,
    // which the renderer picks from the same preference.
    virtual void SetFont();
    void ChangeText();

    Engine::UI::Text* GetTextField() const { return _textField.Get(); }

private:
    Engine::Ref<Engine::UI::Text> _textField;
};

} // namespace UI

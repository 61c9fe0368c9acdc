/*
 * Finds the Text on its own object at the first enabling and fills it from the string table if it
 * is still empty.
 */
#include "game/ui/language/LanguageSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"

namespace UI {

void LanguageSetter::OnEnable()
{
    // The remembered field keeps SetFont, including an override, from running again at later
    // enablings.
    if (!_textField) {
        SetFont();
    }
    if (textId == 0) {
        return;
    }
    if (_textField->GetText().empty()) {
        ChangeText();
    }
}

void LanguageSetter::SetFont()
{
    _textField = GetComponent<Engine::UI::Text>();
    if (!_textField) {
        Engine::Fatal("LanguageSetter on '{}' needs a Text on the same object", GetGameObject().GetName());
    }
}

void LanguageSetter::ChangeText()
{
    _textField->SetText(Meta::StringRepository::Get(textId));
}

} // namespace UI

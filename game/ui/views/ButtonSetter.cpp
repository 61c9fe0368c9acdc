#include "game/ui/views/ButtonSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace UI {

void ButtonSetter::Awake()
{
    _button = GetComponent<Engine::UI::Button>();
    if (_button == nullptr) {
        Engine::Fatal("'{}' has a button setter but no Button", GetGameObject().GetName());
    }
    // The button lives on this object, so it never outlives this setter.
    _button->OnClick.Add([this] { OnButtonClicked(); });
    View::Awake();
}

} // namespace UI

/*
 * Connects the Button's click and the EffectButton's disabled click to two virtual handlers, which
 * derived views override; both components must be on the same object, or Awake is fatal.
 */
#include "game/ui/widgets/EffectButtonSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/EffectButton.h"

namespace UI {

void EffectButtonSetter::Awake()
{
    auto* button = GetComponent<Engine::UI::Button>();
    auto* effect = GetComponent<EffectButton>();
    if (!button || !effect) {
        Engine::Fatal("'{}' needs a Button and an EffectButton for its view", GetGameObject().GetName());
    }
    button->OnClick.Add([this] { OnButtonClicked(); });
    effect->m_OnDisableClick.Add([this] { OnDisableButtonClicked(); });
    View::Awake();
}

} // namespace UI

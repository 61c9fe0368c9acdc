/*
 * Shows one text at full alpha, then fades it and hides the popup. Set calls Init, which cancels
 * what is still running, and then starts FadeOut.
 */
#include "game/ui/popups/MessagePopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace UI {

void MessagePopup::Awake()
{
    Engine::GameObject* text = GetGameObject().Find("TextMessage");
    _text = text == nullptr ? nullptr : text->GetComponentInChildren<Engine::UI::Text>(true);
    _group = GetComponent<Engine::UI::CanvasGroup>();
    if (_text == nullptr || _group == nullptr) {
        Engine::Fatal("message '{}' needs a CanvasGroup and a text TextMessage", GetGameObject().GetName());
    }
    BasePopup::Awake();
}

void MessagePopup::Init(const std::string& message)
{
    if (GetGameObject().IsActiveInHierarchy()) {
        _fade.Kill();
        // Without this, the previous message's FadeOut would reach its SetOn(false) and hide the
        // new text early.
        StopAllRoutines();
    }
    _group->Alpha = 1.0f;
    _text->SetText(message);
    SetOn(true);
}

void MessagePopup::Set(const std::string& message)
{
    Init(message);
    StartRoutine(FadeOut());
}

std::string MessagePopup::GetMessage() const
{
    return _text->GetText();
}

Engine::Routine MessagePopup::FadeOut()
{
    // InQuart keeps the text readable for most of the second: halfway through, alpha is still 1 -
    // 0.5^4, about 0.94.
    _fade = GetWorld().GetSystem<Engine::Tweens>().Fade(*_group, 0.0f, FadeSeconds).SetEase(Engine::Ease::InQuart);
    co_await Wait(FadeSeconds);
    SetOn(false);
}

} // namespace UI

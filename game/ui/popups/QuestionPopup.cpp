#include "game/ui/popups/QuestionPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RequiredButton.h"
#include "engine/ui/Text.h"

namespace UI {

void QuestionPopup::Awake()
{
    Engine::GameObject* text = GetGameObject().Find("TextMessage");
    _text = text == nullptr ? nullptr : text->GetComponentInChildren<Engine::UI::Text>(true);
    if (_text == nullptr) {
        Engine::Fatal("question '{}' needs a text TextMessage", GetGameObject().GetName());
    }
    Engine::UI::RequiredButton(GetGameObject(), "ButtonYes").OnClick.Add([this] { Answer(true); });
    Engine::UI::RequiredButton(GetGameObject(), "ButtonNo").OnClick.Add([this] { Answer(false); });
    Popup::Awake();
}

void QuestionPopup::Close()
{
    // Every way of closing but a yes (the back key, the pool) is a no.
    _onYes = nullptr;
    Popup::Close();
}

void QuestionPopup::Ask(const std::string& question, std::function<void()> onYes)
{
    _text->SetText(question);
    _onYes = std::move(onYes);
    SetOn(true);
}

void QuestionPopup::Answer(bool yes)
{
    // Taken first: the action may ask the next question.
    auto action = std::move(_onYes);
    _onYes = nullptr;
    Close();
    if (yes && action) {
        action();
    }
}

std::string QuestionPopup::GetQuestion() const
{
    return _text->GetText();
}

} // namespace UI

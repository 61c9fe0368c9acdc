/*
 * Runs a retry counter for as long as the popup is shown and may ask for a save when it hides.
 */
#include "game/ui/popups/NetworkErrorPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/SaveRepository.h"

#include <fmt/format.h>

namespace UI {

void NetworkErrorPopup::Awake()
{
    Engine::GameObject* node = GetGameObject().Find("TextWait");
    _waitText = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Text>();
    if (_waitText == nullptr) {
        Engine::Fatal("'{}' needs a text TextWait", GetGameObject().GetName());
    }
    // The text must be bound first: this call can show the popup, which starts RetryRoutine.
    NonClosablePopup::Awake();
}

void NetworkErrorPopup::Set(NetworkErrorDoType type)
{
    // Stored even when the popup is already shown; SetOn then does nothing, so the count runs on
    // but closing follows the new type.
    _toDo = type;
    SetOn(true);
}

void NetworkErrorPopup::WhenEnabled()
{
    NonClosablePopup::WhenEnabled();
    StopAllRoutines();
    StartRoutine(RetryRoutine());
}

void NetworkErrorPopup::WhenDisabled()
{
    NonClosablePopup::WhenDisabled();
    StopAllRoutines();
    if (_toDo != NetworkErrorDoType::Save) {
        return;
    }
    if (_save) {
        _save();
    } else {
        Save::SaveRepository::Instance().Save();
    }
}

Engine::Routine NetworkErrorPopup::RetryRoutine()
{
    const std::string wait = Meta::StringRepository::Get(WaitTextId);
    // Endless until StopAllRoutines. The first retry comes a second after "1" appears.
    for (int count = 1;; ++count) {
        _waitText->SetText(fmt::format("{} {}", wait, count));
        co_await Wait(1.0);
        if (_retry) {
            _retry();
        }
    }
}

} // namespace UI

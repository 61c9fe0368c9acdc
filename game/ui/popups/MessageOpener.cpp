/*
 * Fetches the pool's popup for a message kind and passes it the text. A popup of the wrong class
 * is fatal, so callers use the result without a null check.
 */
#include "game/ui/popups/MessageOpener.h"

#include "engine/core/Fatal.h"
#include "game/ui/popups/ManualCloseMessagePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/QuestionPopup.h"

namespace UI {

namespace {

MessagePopup& Message(Engine::World& world, PopupType type)
{
    auto* popup = PopupPool::Instance(world).GetPopup<MessagePopup>(type);
    if (popup == nullptr) {
        Engine::Fatal("'{}' is not a message popup", ObjectName(type));
    }
    return *popup;
}

} // namespace

void MessageOpener::OpenError(Engine::World& world, const std::string& text)
{
    Message(world, PopupType::ErrorMessage).Set(text);
}

// Same name as the yes/no overload below, told apart by the callback: two arguments give a
// message, three a question.
void MessageOpener::OpenConfirm(Engine::World& world, const std::string& text)
{
    Message(world, PopupType::ConfirmMessage).Set(text);
}

void MessageOpener::OpenConfirm(Engine::World& world, const std::string& text, std::function<void()> onYes)
{
    auto* question = PopupPool::Instance(world).GetPopup<QuestionPopup>(PopupType::Question);
    if (question == nullptr) {
        Engine::Fatal("'{}' is not a question popup", ObjectName(PopupType::Question));
    }
    question->Ask(text, std::move(onYes));
}

void MessageOpener::OpenSave(Engine::World& world, const std::string& text)
{
    Message(world, PopupType::SaveMessage).Set(text);
}

void MessageOpener::CloseSave(Engine::World& world)
{
    // Close on a message that is already hidden changes nothing, because SetOn leaves a popup in
    // its current state alone.
    Message(world, PopupType::SaveMessage).Close();
}

} // namespace UI

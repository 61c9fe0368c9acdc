/*
 * Turns key presses into a command line and runs it. While the popup is on, Update passes the
 * frame's keys to Type, Erase and Submit, which change the line and redraw it; Submit also shows
 * the command's reply.
 */
#include "game/screens/console/CheatPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/screens/console/DeveloperCommands.h"

namespace Screens {

void CheatPopup::Awake()
{
    // Both texts are found before DrawLine, which draws nothing while its reference is empty.
    _command = GetGameObject().FindRequired("TextCommand").GetComponent<Engine::UI::Text>();
    _reply = GetGameObject().FindRequired("TextReply").GetComponent<Engine::UI::Text>();
    DrawLine();
    PopupHaveOpener::Awake();
}

void CheatPopup::Update()
{
    if (!IsOn()) {
        return;
    }
    const Engine::Input& input = GetWorld().GetInput();
    // Held Control is a chord (the one that opens this console), not typing.
    if (input.GetKey(Engine::Key::Control)) {
        return;
    }
    // Keys pressed in one frame are typed in this fixed order, letters before digits before space.
    // Enter is checked last, so it submits what the same frame typed.
    for (char c = 'a'; c <= 'z'; ++c) {
        if (input.GetKeyDown(Engine::CharKey(c))) {
            Type(c);
        }
    }
    for (char c = '0'; c <= '9'; ++c) {
        if (input.GetKeyDown(Engine::CharKey(c))) {
            Type(c);
        }
    }
    if (input.GetKeyDown(Engine::Key::Space)) {
        Type(' ');
    }
    if (input.GetKeyDown(Engine::Key::Backspace)) {
        Erase();
    }
    if (input.GetKeyDown(Engine::Key::Enter)) {
        Submit();
    }
}

void CheatPopup::Type(char c)
{
    if (_line.size() < MaxLineLength) {
        _line += c;
        DrawLine();
    }
}

void CheatPopup::Erase()
{
    if (!_line.empty()) {
        _line.pop_back();
        DrawLine();
    }
}

void CheatPopup::Submit()
{
    const std::string reply = DeveloperCommands(GetWorld().GetPreferences()).Run(_line);
    _line.clear();
    DrawLine();
    if (auto* text = _reply.Get()) {
        text->SetPlainText(reply);
    }
}

void CheatPopup::DrawLine()
{
    if (auto* text = _command.Get()) {
        // A typed "ai 3" is drawn as "> ai 3_", with the underscore as the cursor.
        text->SetPlainText("> " + _line + "_");
    }
}

} // namespace Screens

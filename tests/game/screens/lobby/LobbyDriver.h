#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/screens/lobby/LobbyTimeline.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/MainEntry.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// Drives the lobby of a whole game the way a player does: enters it, taps through the
// intro, presses its buttons and reads which popups are open.
class LobbyDriver {
public:
    explicit LobbyDriver(TestGame& game)
        : _game(game)
    {
    }

    // The lobby scene with the current save (a new guest when none is loaded).
    void Enter()
    {
        _game.Game().Boot(Values::Scene::mainScene);
        _game.Frames(2);
    }
    // The tap on the intro, then the intro's end and the menu's entry animation.
    void TapIntro()
    {
        Screens::LobbyTimeline* intro = View().GetComponentInChildren<Screens::LobbyTimeline>();
        ASSERT_NE(intro, nullptr);
        intro->RestartTimeline();
        _game.RunFor(2.5);
    }

    Engine::GameObject& View() { return Screens::LobbyView::Ensure(_game.World()).GetGameObject(); }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(_game.World()); }
    Screens::MainEntry& Home() { return *dynamic_cast<Screens::MainEntry*>(Pool().GetPopup(UI::PopupType::Home)); }
    bool IsOn(UI::PopupType type) { return Pool().GetPopup(type)->IsOn(); }
    int Scene() { return _game.World().GetScenes().GetActiveSceneIndex(); }

    // Presses the button at `path` below the home screen.
    void Press(std::string_view path)
    {
        Engine::GameObject* node = Home().GetGameObject().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    // The object names of the shown closable popups, bottom first.
    std::vector<std::string> Open()
    {
        std::vector<std::string> names;
        for (UI::BasePopup* popup : Pool().ClosableStack()) {
            names.push_back(popup->GetGameObject().GetName());
        }
        return names;
    }
    bool IsShown(std::string_view name)
    {
        for (const std::string& open : Open()) {
            if (open == name) {
                return true;
            }
        }
        return false;
    }
    // Closes the top popup as its close button would, and lets the next one come.
    void CloseTop()
    {
        auto stack = Pool().ClosableStack();
        ASSERT_FALSE(stack.empty());
        stack.back()->Close();
        _game.Frames(2);
    }

private:
    TestGame& _game;
};

} // namespace Testing

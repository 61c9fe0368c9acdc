#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace Screens {

// The root of the lobby view ("IntroAndLobby"): ties the intro to what follows it.
// The tap on the intro brings the lobby scene in; the intro's end lets the menus in.
class LobbyView : public Engine::Component {
public:
    static constexpr std::string_view TemplateName = "IntroAndLobby";
    // Where the play button stands below the view.
    static constexpr std::string_view PlayButtonPath = "Menu/Home/ButtonPlay";
    static constexpr std::string_view IntroTouchPath = "Intro/IntroTouch";

    // The run's lobby view under the UI root, made at the first call.
    static LobbyView& Ensure(Engine::World& world);
    static LobbyView* Find(Engine::World& world);

    void Awake() override;
};

} // namespace Screens

#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/PopupHaveOpener.h"
#include "game/ui/popups/PopupOpenerButton.h"

namespace Engine {
class GameObject;
}

namespace UI {

// Picks the game's language. Only the button of the language not in use reacts: it
// stores the choice and restarts the app, so no screen ever re-renders in another
// language. Children "ButtonEnglish" and "ButtonKorean", each with an "ImageUse" mark.
class LanguagePopup : public PopupHaveOpener {
public:
    void Awake() override;

    void ChangeLanguageAndRestart();
    bool IsEnglish() const { return _isEnglish; }

private:
    void ShowMarkers();

    Engine::Ref<Engine::GameObject> _koreanObj;
    Engine::Ref<Engine::GameObject> _englishObj;
    bool _isEnglish = false;
};

} // namespace UI

/*
 * Shows which language is in use and lets the player switch to the other one. Awake reads the
 * preference, sets the two marks and wires both buttons; a click on the unused language flips the
 * flag, stores it, moves the marks and asks the world's AppRestart to restart.
 */
#include "game/ui/language/LanguagePopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/language/AppRestarter.h"
#include "game/values/PlayerPrefKey.h"

namespace UI {

namespace {

Engine::GameObject& Child(Engine::GameObject& parent, std::string_view path)
{
    Engine::GameObject* child = parent.Find(path);
    if (!child) {
        Engine::Fatal("language popup '{}' has no '{}'", parent.GetName(), path);
    }
    return *child;
}

} // namespace

void LanguagePopup::Awake()
{
    Engine::GameObject& self = GetGameObject();
    _englishObj = &Child(self, "ButtonEnglish/ImageUse");
    _koreanObj = &Child(self, "ButtonKorean/ImageUse");
    // Only the value 1 means English; any other stored value counts as Korean.
    _isEnglish = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::language) == 1;
    ShowMarkers();
    for (const bool english : { true, false }) {
        auto* button = Child(self, english ? "ButtonEnglish" : "ButtonKorean").GetComponent<Engine::UI::Button>();
        if (!button) {
            Engine::Fatal("language popup '{}' needs Buttons on its language buttons", self.GetName());
        }
        // The comparison runs at click time against the current flag, so the same handler serves
        // both buttons.
        button->OnClick.Add([this, english] {
            if (english != _isEnglish) {
                ChangeLanguageAndRestart();
            }
        });
    }
    PopupHaveOpener::Awake();
}

void LanguagePopup::ShowMarkers()
{
    _englishObj->SetActive(_isEnglish);
    _koreanObj->SetActive(!_isEnglish);
}

void LanguagePopup::ChangeLanguageAndRestart()
{
    _isEnglish = !_isEnglish;
    // The choice is stored before the restart, because a successful restart does not come back
    // here.
    GetWorld().GetPreferences().SetInt(Values::PlayerPrefKey::language, _isEnglish ? 1 : 0);
    ShowMarkers();
    GetWorld().GetSystem<AppRestart>().Get().RestartGame();
}

} // namespace UI

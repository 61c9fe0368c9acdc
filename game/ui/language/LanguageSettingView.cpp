/*
 * Shows the current language by name and flag, read once from the preference in Awake; nothing
 * here updates them later.
 */
#include "game/ui/language/LanguageSettingView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/values/PlayerPrefKey.h"

namespace UI {

void LanguageSettingView::Awake()
{
    Engine::GameObject* flag = GetGameObject().Find("ImageFlag");
    Engine::GameObject* text = GetGameObject().Find("TextCurrentLanguage");
    // A missing child and a missing component both end as null, so the one check below covers
    // both.
    auto* flagImage = flag ? flag->GetComponent<Engine::UI::Image>() : nullptr;
    auto* languageText = text ? text->GetComponent<Engine::UI::Text>() : nullptr;
    if (!flagImage || !languageText || flagImg.size() < 2) {
        Engine::Fatal("language setting '{}' needs an Image on ImageFlag, a Text on TextCurrentLanguage and two flags",
            GetGameObject().GetName());
    }
    _curIsEnglish = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::language) == 1;
    languageText->SetText(_curIsEnglish ? "English" : "한국어");
    // Both indexes, 0 and 1, are valid because fewer than two flags has already ended in Fatal.
    flagImage->Sprite = flagImg[_curIsEnglish ? 1 : 0];
    View::Awake();
}

} // namespace UI

#pragma once

#include "game/ui/views/View.h"

#include <string>
#include <vector>

namespace UI {

// The settings screen's language line: the language in use by name and flag.
// Children "ImageFlag" and "TextCurrentLanguage".
class LanguageSettingView : public View {
public:
    // Index 0 Korean, 1 English.
    std::vector<std::string> flagImg { "Sprites/Flags/Korean", "Sprites/Flags/English" };

    void Awake() override;

    bool IsEnglish() const { return _curIsEnglish; }

private:
    bool _curIsEnglish = false;
};

} // namespace UI

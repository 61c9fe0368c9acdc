#pragma once

#include "game/ui/language/LanguageSetter.h"
#include "game/ui/language/TextMaterialType.h"

namespace UI {

// A LanguageSetter that also gives its text the language's material (a text style).
class LanguageSetterWithMaterial : public LanguageSetter {
public:
    TextMaterialType materialType = TextMaterialType::OutlineAndUnderlay;

    void SetFont() override;
};

} // namespace UI

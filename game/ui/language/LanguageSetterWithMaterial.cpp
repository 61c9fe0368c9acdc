/*
 * Extends the font step of LanguageSetter by giving the text the style name that its material type
 * selects.
 */
#include "game/ui/language/LanguageSetterWithMaterial.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/language/FontAssetHolder.h"

namespace UI {

void LanguageSetterWithMaterial::SetFont()
{
    // The base call must come first: it fills the field that GetTextField returns below.
    LanguageSetter::SetFont();
    const auto& materials = FontAssetHolder::Materials(GetWorld());
    const auto index = static_cast<std::size_t>(materialType);
    if (index >= materials.size()) {
        Engine::Fatal("'{}' asks for text material {}, which the run's materials lack", GetGameObject().GetName(),
            static_cast<int>(materialType));
    }
    GetTextField()->Style = materials[index];
}

} // namespace UI

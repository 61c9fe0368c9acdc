#pragma once

#include "engine/core/Component.h"
#include "engine/core/System.h"

#include <string>
#include <vector>

namespace UI {

// The fonts and text materials of this run's language, published by FontAssetHolder.
struct FontAssets : public Engine::System {
    using Engine::System::System;

    bool Chosen = false;
    std::string Font;
    std::string DamageFont;
    // Text style names indexed by TextMaterialType.
    std::vector<std::string> Materials;
};

// Chooses the Korean or the English fonts and materials once, when made (before any
// text is enabled), from the "Language" preference, and registers the material
// styles. Materials are engine text styles; fonts are named by their file, the same
// choice the renderer makes from the same preference.
class FontAssetHolder : public Engine::Component {
public:
    std::string koreanFont = "NanumGothic";
    std::string englishFont = "DejaVuSans";
    std::string koreanDamageFont = "NanumGothicBold";
    std::string englishDamageFont = "DejaVuSans-Bold";
    std::vector<std::string> koreanMaterials { "Kr/OutlineAndUnderlay" };
    std::vector<std::string> englishMaterials { "En/OutlineAndUnderlay" };

    void Awake() override;

    static const std::string& Font(Engine::World& world);
    static const std::string& DamageFont(Engine::World& world);
    static const std::vector<std::string>& Materials(Engine::World& world);

    // Registers the outline-and-underlay styles of both languages.
    static void RegisterMaterials(Engine::World& world);

private:
    static void Choose(Engine::World& world, const FontAssetHolder& holder);
    static const FontAssets& Assets(Engine::World& world);
};

} // namespace UI

#include "game/ui/language/FontAssetHolder.h"

#include "engine/core/World.h"
#include "engine/ui/TextStyle.h"
#include "game/values/PlayerPrefKey.h"

namespace UI {

void FontAssetHolder::Awake()
{
    auto& assets = GetWorld().GetSystem<FontAssets>();
    if (assets.Chosen) {
        return;
    }
    RegisterMaterials(GetWorld());
    const bool english = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::language) == 1;
    assets.Font = english ? englishFont : koreanFont;
    assets.DamageFont = english ? englishDamageFont : koreanDamageFont;
    assets.Materials = english ? englishMaterials : koreanMaterials;
    assets.Chosen = true;
}

const std::string& FontAssetHolder::Font(Engine::World& world)
{
    return world.GetSystem<FontAssets>().Font;
}

const std::string& FontAssetHolder::DamageFont(Engine::World& world)
{
    return world.GetSystem<FontAssets>().DamageFont;
}

const std::vector<std::string>& FontAssetHolder::Materials(Engine::World& world)
{
    return world.GetSystem<FontAssets>().Materials;
}

void FontAssetHolder::RegisterMaterials(Engine::World& world)
{
    auto& styles = world.GetSystem<Engine::UI::TextStyles>();
    // Hangul strokes are denser than Latin ones at the same size, so the Korean outline
    // is a little thinner to keep the counters open.
    Engine::UI::TextStyle korean;
    korean.OutlineColor = Engine::Color { 0.1f, 0.07f, 0.05f, 1.0f };
    korean.OutlineWidth = 2.0f;
    korean.Underlay = true;
    korean.UnderlayOffset = { 2.0f, -3.0f };
    korean.UnderlaySoftness = 0.3f;
    styles.Register("Kr/OutlineAndUnderlay", korean);

    Engine::UI::TextStyle english = korean;
    english.OutlineWidth = 3.0f;
    styles.Register("En/OutlineAndUnderlay", english);
}

} // namespace UI

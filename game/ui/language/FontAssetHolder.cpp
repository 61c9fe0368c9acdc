#include "game/ui/language/FontAssetHolder.h"

#include "engine/core/World.h"
#include "engine/ui/TextStyle.h"
#include "game/values/PlayerPrefKey.h"

namespace UI {

void FontAssetHolder::Awake()
{
    Choose(GetWorld(), *this);
}

void FontAssetHolder::Choose(Engine::World& world, const FontAssetHolder& holder)
{
    auto& assets = world.GetSystem<FontAssets>();
    if (assets.Chosen) {
        return;
    }
    RegisterMaterials(world);
    const bool english = world.GetPreferences().GetInt(Values::PlayerPrefKey::language) == 1;
    assets.Font = english ? holder.englishFont : holder.koreanFont;
    assets.DamageFont = english ? holder.englishDamageFont : holder.koreanDamageFont;
    assets.Materials = english ? holder.englishMaterials : holder.koreanMaterials;
    assets.Chosen = true;
}

const FontAssets& FontAssetHolder::Assets(Engine::World& world)
{
    // A text enabled in a scene that has no holder yet still gets this run's language,
    // with the shipped assets; a holder made later then finds the choice made.
    if (!world.GetSystem<FontAssets>().Chosen) {
        Choose(world, FontAssetHolder {});
    }
    return world.GetSystem<FontAssets>();
}

const std::string& FontAssetHolder::Font(Engine::World& world)
{
    return Assets(world).Font;
}

const std::string& FontAssetHolder::DamageFont(Engine::World& world)
{
    return Assets(world).DamageFont;
}

const std::vector<std::string>& FontAssetHolder::Materials(Engine::World& world)
{
    return Assets(world).Materials;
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

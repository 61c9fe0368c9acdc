/*
 * Binds text names to the data members of four render components, so that values can be set by
 * name. Each Register call starts a chain of Property calls that pairs a string with a member
 * pointer. The strings are separate from the C++ names: renaming a field leaves its string as it
 * was, while changing a string breaks the template files that use it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry)
{
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Property("sprite", &SpriteRenderer::Sprite)
        .Property("tint", &SpriteRenderer::Tint)
        .Property("addedTint", &SpriteRenderer::AddedTint)
        .Property("flipX", &SpriteRenderer::FlipX)
        .Property("flipY", &SpriteRenderer::FlipY)
        .Property("size", &SpriteRenderer::Size)
        .Property("pixelsPerUnit", &SpriteRenderer::PixelsPerUnit)
        .Property("sortingLayer", &SpriteRenderer::SortingLayer)
        .Property("sortingOrder", &SpriteRenderer::SortingOrder);

    registry.Register<SortingGroup>("SortingGroup")
        .Property("sortingLayer", &SortingGroup::SortingLayer)
        .Property("sortingOrder", &SortingGroup::SortingOrder)
        .Property("overrideSorting", &SortingGroup::OverrideSorting);

    registry.Register<WorldText>("WorldText")
        .Property("text", &WorldText::Text)
        .Property("colour", &WorldText::Colour)
        .Property("shadow", &WorldText::Shadow)
        .Property("height", &WorldText::Height);

    // Only the data fields are bound; PixelsPerUnit is a method here, unlike the field of that
    // name in SpriteRenderer.
    registry.Register<Camera>("Camera")
        .Property("orthographicSize", &Camera::OrthographicSize)
        .Property("background", &Camera::Background)
        .Property("depth", &Camera::Depth);
}

} // namespace Engine

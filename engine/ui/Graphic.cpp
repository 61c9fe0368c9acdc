/*
 * Computes the colour a graphic is drawn with; canvas groups scale only its alpha, never its red,
 * green or blue.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Engine::Color Graphic::GetDrawColor() const
{
    const Engine::Color tinted = Color * Tint;
    return tinted.WithAlpha(tinted.a * CanvasGroup::Combined(GetGameObject()).Alpha);
}

RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

} // namespace Engine::UI

/*
 * Walks the UI's draw items in the order the event system returns them and hands each image or
 * text to its own drawer, keeping the renderer's clip rectangle in step along the way. The screen
 * size goes to the event system before the items are collected, because they are laid out from it.
 * Clipping is shared renderer state, so it is cleared again before the walk ends.
 */
#include "engine/platform/sdl/UiDrawer.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScaling.h"
#include "engine/ui/TextStyle.h"

#include <SDL.h>

#include <cmath>

namespace Engine {

namespace {

SDL_Rect ClipRect(const UI::Rect& clip)
{
    // Rounded outwards so partly covered edge pixels stay visible: 10.4 to 20.2 becomes 10 to 21,
    // a width of 11. An inverted clip comes out with size 0.
    const int left = static_cast<int>(std::floor(clip.Min.x));
    const int top = static_cast<int>(std::floor(clip.Min.y));
    const int right = static_cast<int>(std::ceil(clip.Max.x));
    const int bottom = static_cast<int>(std::ceil(clip.Max.y));
    return { left, top, std::max(0, right - left), std::max(0, bottom - top) };
}

// Screen pixels per canvas unit of the graphic's own box: a box grown by its scale, or
// its parents', draws its text grown alike.
float ScaleOf(const UI::Graphic& graphic)
{
    const UI::RectTransform* rect = graphic.GetRectTransform();
    const UI::Canvas* canvas = rect ? rect->GetRootCanvas() : nullptr;
    return canvas ? canvas->GetScaleFactor() * std::abs(rect->GetCanvasScale().y) : 1.0f;
}

} // namespace

int UiDrawer::Draw(World& world, Vec2 screenSize)
{
    auto& events = world.GetSystem<UI::EventSystem>();
    // The layout follows the surface actually drawn on, window or offscreen image.
    events.SetScreen({ static_cast<int>(screenSize.x), static_cast<int>(screenSize.y) });
    const auto& styles = world.GetSystem<UI::TextStyles>();
    const float textScale = world.GetSystem<UI::TextScaling>().Factor();
    int drawn = 0;
    bool clipped = false;
    for (const UI::DrawItem& item : events.CollectDrawItems()) {
        if (item.ScreenClip) {
            const SDL_Rect clip = ClipRect(*item.ScreenClip);
            // Nothing could show through an empty clip. The clip set earlier stays in place, and
            // the next item that is drawn replaces or clears it.
            if (clip.w == 0 || clip.h == 0) {
                continue;
            }
            SDL_RenderSetClipRect(_renderer, &clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            clipped = false;
        }
        const Color colour = item.Graphic->GetDrawColor();
        if (const auto* image = dynamic_cast<const UI::Image*>(item.Graphic)) {
            _images.Draw(*image, item.ScreenRect, colour);
            ++drawn;
        } else if (const auto* text = dynamic_cast<const UI::Text*>(item.Graphic)) {
            const UI::TextStyle* style = text->Style.empty() ? nullptr : styles.Find(text->Style);
            _texts.Draw(*text, item.ScreenRect, ScaleOf(*text), textScale, colour, style);
            ++drawn;
        }
    }
    // A clip left by the last item would also cut whatever is drawn next with this renderer.
    if (clipped) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    return drawn;
}

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/platform/sdl/TextFit.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;

namespace Engine {

class TextCache;

namespace UI {
class Text;
struct TextStyle;
} // namespace UI

// Draws UI texts: colour runs, wrapping inside the box, shrinking to fit it, alignment,
// and a style's underlay and outline.
class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, TextCache& texts)
        : _renderer(renderer)
        , _texts(texts)
        , _fit(texts)
    {
    }

    // `box` in screen pixels; `scale` screen pixels per canvas unit; `textScale` the
    // reader's text size (see TextFit); `colour` the text's final colour (runs keep
    // their own rgb and take its alpha).
    void Draw(
        const UI::Text& text, UI::Rect box, float scale, float textScale, Color colour, const UI::TextStyle* style);

private:
    SDL_Renderer* _renderer;
    TextCache& _texts;
    TextFit _fit;
};

} // namespace Engine

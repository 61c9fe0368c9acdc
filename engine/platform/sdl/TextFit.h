#pragma once

#include "engine/platform/sdl/LruCache.h"
#include "engine/ui/Rect.h"

#include <string>

namespace Engine {

class TextCache;
struct TextLines;

namespace UI {
class Text;
}

// A text laid out at the size it is drawn at.
struct FittedText {
    int pixelSize = 0;
    const TextLines* lines = nullptr;
    int lineHeight = 0; // from one line's top to the next's
    // The laid-out lines stay inside the box.
    bool fits = false;
};

// Lays out texts in their boxes at their font size times the reader's text scale, or
// at the largest smaller size that fits the box: a fixed box shrinks what it cannot
// hold. A text never shrinks below MinShrink of its written size; one that cannot fit
// even then is laid out there, with `fits` false. The size found is kept per text and
// box, so a text that does not fit is measured again only when it or its box changes.
class TextFit {
public:
    static constexpr float MinShrink = 0.6f;

    explicit TextFit(TextCache& texts, std::size_t capacity = 1024);

    // `box` in screen pixels; `canvasScale` screen pixels per canvas unit.
    FittedText Fit(const UI::Text& text, UI::Rect box, float canvasScale, float textScale);

private:
    FittedText LayOut(const UI::Text& text, UI::Rect box, int pixelSize);

    TextCache& _texts;
    LruCache<std::string, int> _sizes;
};

} // namespace Engine

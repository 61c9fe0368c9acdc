#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMarkup.h"

#include <string>
#include <vector>

namespace Engine::UI {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A string drawn in its box. The raw string keeps its colour tags; the parsed runs and
// the plain text are what is drawn and read.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    float FontSize = 36.0f; // canvas units
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    bool Wrap = true;
    // A TextStyles name; empty for none.
    std::string Style;

    void SetText(std::string text);
    // Shows `text` exactly as written, tags and all: for text that others wrote, such
    // as player names, which must not restyle what is drawn.
    void SetPlainText(std::string text);
    const std::string& GetText() const { return _text; }
    const std::vector<TextRun>& GetRuns() const { return _runs; }
    std::string GetPlainText() const { return PlainText(_runs); }

private:
    std::string _text;
    std::vector<TextRun> _runs;
};

} // namespace Engine::UI

/*
 * Sets the raw string and its runs together; the runs are built before text is moved away.
 */
#include "engine/ui/Text.h"

namespace Engine::UI {

void Text::SetText(std::string text)
{
    _runs = ParseColorTags(text);
    _text = std::move(text);
}

void Text::SetPlainText(std::string text)
{
    _runs.clear();
    if (!text.empty()) {
        _runs.push_back({ text, std::nullopt });
    }
    _text = std::move(text);
}

} // namespace Engine::UI

#include "engine/ui/Text.h"

namespace Engine::UI {

void Text::SetText(std::string text)
{
    _runs = ParseColorTags(text);
    _text = std::move(text);
}

} // namespace Engine::UI

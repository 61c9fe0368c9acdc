#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

// A stretch of text drawn in one colour; no colour means the text's own.
struct TextRun {
    std::string Text;
    std::optional<Engine::Color> Color;

    bool operator==(const TextRun&) const = default;
};

// Splits a string with inline colour tags, "<color=#ffad37>12</color> / 40", into
// runs. Tags nest; a missing close tag colours to the end; a malformed tag or an
// unmatched close tag is kept as literal text. Adjacent runs of the same colour merge.
std::vector<TextRun> ParseColorTags(std::string_view markup);

// The runs' text without tags: what the player reads.
std::string PlainText(const std::vector<TextRun>& runs);

} // namespace Engine::UI

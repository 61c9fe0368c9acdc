/*
 * Turns colour-tagged text into runs in one pass from left to right. ParseColorTags keeps a stack
 * of open colours and the start of the pending literal text; each accepted tag flushes that text
 * in the colour in force before the tag, then changes the stack. RunBuilder drops empty pieces and
 * joins neighbours of equal colour.
 */
#include "engine/ui/TextMarkup.h"

namespace Engine::UI {

namespace {

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

class RunBuilder {
public:
    void Append(std::string_view text, const std::optional<Engine::Color>& color)
    {
        if (text.empty()) {
            return;
        }
        if (_runs.empty() || _runs.back().Color != color) {
            _runs.push_back({ std::string(text), color });
        } else {
            _runs.back().Text += text;
        }
    }
    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    std::vector<TextRun> _runs;
};

// The colour of an opening tag at the start of `at` and the tag's length; nothing
// when `at` does not start with a well-formed opening tag.
std::optional<std::pair<Engine::Color, std::size_t>> ReadOpenTag(std::string_view at)
{
    if (!at.starts_with(OpenPrefix)) {
        return std::nullopt;
    }
    const std::size_t close = at.find('>', OpenPrefix.size());
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = at.substr(OpenPrefix.size(), close - OpenPrefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    // A value without the leading # is refused, so a colour name leaves the tag as literal text.
    if (value.empty() || value.front() != '#') {
        return std::nullopt;
    }
    auto color = Engine::Color::FromHex(value);
    if (!color) {
        return std::nullopt;
    }
    // For a seven-character value such as #ffad37, close is 7 + 7 = 14 and the tag's length 15.
    return std::pair { *color, close + 1 };
}

} // namespace

std::vector<TextRun> ParseColorTags(std::string_view markup)
{
    RunBuilder runs;
    std::vector<Engine::Color> open;
    auto current = [&]() -> std::optional<Engine::Color> {
        if (open.empty()) {
            return std::nullopt;
        }
        return open.back();
    };

    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view at = markup.substr(i);
        if (auto tag = ReadOpenTag(at)) {
            // Flushed before the push, so text ahead of the tag keeps the outer colour.
            runs.Append(markup.substr(literalStart, i - literalStart), current());
            open.push_back(tag->first);
            i += tag->second;
            literalStart = i;
        } else if (at.starts_with(CloseTag) && !open.empty()) {
            runs.Append(markup.substr(literalStart, i - literalStart), current());
            open.pop_back();
            i += CloseTag.size();
            literalStart = i;
        } else {
            // Not a usable tag: literalStart stays put, so this character goes out with the text
            // around it.
            ++i;
        }
    }
    runs.Append(markup.substr(literalStart), current());
    return runs.Take();
}

std::string PlainText(const std::vector<TextRun>& runs)
{
    std::string text;
    for (const TextRun& run : runs) {
        text += run.Text;
    }
    return text;
}

} // namespace Engine::UI

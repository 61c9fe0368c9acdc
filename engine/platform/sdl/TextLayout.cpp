/*
 * Breaks coloured runs into lines of placed segments. LayoutText feeds the runs in order to a
 * LineBreaker, which splits them into words, spaces and newlines and gathers segments in _current.
 * Wrap, NewLine and Finish close the line, and only then do its segments get their x and width.
 * The last entry of lineWidths belongs to the line still open.
 */
#include "engine/platform/sdl/TextLayout.h"

#include "engine/platform/sdl/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {

class LineBreaker {
public:
    LineBreaker(const MeasureText& measure, int wrapWidth)
        : _measure(measure)
        , _wrapWidth(wrapWidth)
    {
        // CloseLine writes to the last width, so one must exist from the start. It also means that
        // no runs at all give one line of width 0.
        _lines.lineWidths.push_back(0);
    }

    void AddRun(const UI::TextRun& run)
    {
        std::string_view rest = run.Text;
        while (!rest.empty()) {
            const std::size_t cut = rest.find_first_of(" \n");
            if (cut == 0) {
                if (rest[0] == '\n') {
                    NewLine();
                } else {
                    AddSpace(run.Color);
                }
                rest.remove_prefix(1);
                continue;
            }
            const std::string_view word = rest.substr(0, cut);
            AddWord(word, run.Color);
            rest.remove_prefix(word.size());
        }
    }

    // To be called once, after the last run, since it moves the lines out.
    TextLines Finish()
    {
        CloseLine();
        return std::move(_lines);
    }

private:
    void AddSpace(const std::optional<Color>& colour)
    {
        // Spaces at a line's start after a wrap are dropped; written ones are kept.
        if (_wrapped && _current.empty()) {
            return;
        }
        Append(" ", colour);
    }

    void AddWord(std::string_view word, const std::optional<Color>& colour)
    {
        // With a limit of 50, a line of 30 and a word of 25, the word goes to the next line. An
        // empty line is never wrapped, which would leave a blank one. A word that continues in the
        // next run arrives here in two parts, so the line may break between them.
        if (_wrapWidth > 0 && !_current.empty() && Width() + _measure(word) > _wrapWidth) {
            TrimTrailingSpace();
            Wrap();
        }
        if (_wrapWidth > 0 && _measure(word) > _wrapWidth) {
            AddBrokenWord(word, colour);
            return;
        }
        Append(word, colour);
    }

    // Fills lines one UTF-8 sequence at a time. Each line takes at least one, even if it is wider
    // than the limit, so the loop moves on. The min keeps a sequence cut off at the end of the
    // word within bounds.
    void AddBrokenWord(std::string_view word, const std::optional<Color>& colour)
    {
        while (!word.empty()) {
            const std::size_t length = std::min(word.size(), Utf8SequenceLength(static_cast<unsigned char>(word[0])));
            const std::string_view glyph = word.substr(0, length);
            if (!_current.empty() && Width() + _measure(glyph) > _wrapWidth) {
                Wrap();
            }
            Append(glyph, colour);
            word.remove_prefix(length);
        }
    }

    void Append(std::string_view text, const std::optional<Color>& colour)
    {
        // Neighbours of one colour are joined, so "a b" in a single colour is one segment and is
        // later drawn as one texture.
        if (!_current.empty() && _current.back().colour == colour) {
            _current.back().text += text;
        } else {
            _current.push_back({ std::string(text), colour, static_cast<int>(_lines.lineWidths.size()) - 1, 0, 0 });
        }
    }

    // Runs of different colours can each leave a space at the end, so this goes back over several
    // segments and removes those it empties. Only a word wrap calls it: spaces before a newline or
    // the end of the text still count towards the line's width.
    void TrimTrailingSpace()
    {
        while (!_current.empty() && _current.back().text.ends_with(' ')) {
            _current.back().text.pop_back();
            if (_current.back().text.empty()) {
                _current.pop_back();
            }
        }
    }

    // The width of the line so far, measured segment by segment as it will be drawn.
    int Width() const
    {
        int width = 0;
        for (const TextSegment& segment : _current) {
            width += _measure(segment.text);
        }
        return width;
    }

    // Segments 30 and 12 wide get x 0 and 30, and the line gets 42. Opening the next line is left
    // to the caller.
    void CloseLine()
    {
        int x = 0;
        for (TextSegment& segment : _current) {
            segment.x = x;
            segment.width = _measure(segment.text);
            x += segment.width;
            _lines.segments.push_back(std::move(segment));
        }
        _lines.lineWidths.back() = x;
        _current.clear();
    }

    void Wrap()
    {
        CloseLine();
        _lines.lineWidths.push_back(0);
        // Stays set until a written newline, and tells AddSpace to drop spaces at the start of the
        // line.
        _wrapped = true;
    }

    void NewLine()
    {
        CloseLine();
        _lines.lineWidths.push_back(0);
        _wrapped = false;
    }

    // Held by reference, so the callback must outlive the breaker, as LayoutText's parameter does.
    const MeasureText& _measure;
    int _wrapWidth;
    bool _wrapped = false;
    std::vector<TextSegment> _current;
    TextLines _lines;
};

} // namespace

TextLines LayoutText(const std::vector<UI::TextRun>& runs, const MeasureText& measure, int wrapWidth)
{
    LineBreaker breaker(measure, wrapWidth);
    for (const UI::TextRun& run : runs) {
        breaker.AddRun(run);
    }
    return breaker.Finish();
}

} // namespace Engine

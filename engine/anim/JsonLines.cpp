/*
 * Finds line numbers by walking JSON text with one cursor. The scan builds the pointer of each
 * value it reaches, compares it with the target, and on a match counts the newlines before that
 * value. Strings, containers and scalars each move the shared cursor past themselves, which keeps
 * the recursion in step with the text. It checks no syntax.
 */
#include "engine/anim/JsonLines.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// A walk over valid JSON that stops at the value whose pointer matches.
class PointerScan {
public:
    PointerScan(std::string_view text, std::string_view target)
        : _text(text)
        , _target(target)
    {
    }

    int Run()
    {
        std::string path;
        Value(path);
        return _found;
    }

private:
    void SkipSpace()
    {
        while (_at < _text.size()
            && (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r')) {
            ++_at;
        }
    }

    std::string String()
    {
        std::string out;
        ++_at; // opening quote
        while (_at < _text.size() && _text[_at] != '"') {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string.
            if (_text[_at] == '\\') {
                ++_at;
            }
            if (_at < _text.size()) {
                out += _text[_at++];
            }
        }
        ++_at;
        return out;
    }

    // JSON pointers write `~` as ~0 and `/` as ~1: the key "a/b" becomes a~1b, so its slash is not
    // taken for a level.
    static std::string Escape(const std::string& key)
    {
        std::string out;
        for (const char c : key) {
            out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return out;
    }

    void Value(std::string& path)
    {
        SkipSpace();
        if (_found || _at >= _text.size()) {
            return;
        }
        // Compared before the value is read, so the line is the one it starts on; an empty pointer
        // matches the root.
        if (path == _target) {
            _found = LineAtByte(_text, _at);
            return;
        }
        const char c = _text[_at];
        if (c == '{' || c == '[') {
            ++_at;
            std::size_t index = 0;
            for (;;) {
                SkipSpace();
                if (_at >= _text.size() || _text[_at] == '}' || _text[_at] == ']') {
                    ++_at;
                    return;
                }
                if (_text[_at] == ',') {
                    ++_at;
                    continue;
                }
                // The whole recursion shares one path: each member appends its step, and the
                // resize takes it off again. In {"states":[{},{"clip":1}]} it grows to
                // /states/1/clip and shrinks back.
                const std::size_t keep = path.size();
                if (c == '{') {
                    path += "/" + Escape(String());
                    SkipSpace();
                    ++_at; // colon
                } else {
                    path += "/" + std::to_string(index++);
                }
                Value(path);
                path.resize(keep);
                if (_found) {
                    return;
                }
            }
        }
        if (c == '"') {
            String();
            return;
        }
        // The character that ends a number or word is left for the container loop to read.
        while (_at < _text.size() && std::string_view(",]} \t\r\n").find(_text[_at]) == std::string_view::npos) {
            ++_at;
        }
    }

    std::string_view _text;
    std::string_view _target;
    std::size_t _at = 0;
    int _found = 0;
};

} // namespace

int LineAtByte(std::string_view text, std::size_t offset)
{
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

int LineOfPointer(std::string_view text, std::string_view pointer)
{
    return PointerScan(text, pointer).Run();
}

} // namespace Engine

/*
 * Turns the words of a template property into typed values, and keeps the table of component types
 * by name. Reading and applying are separate steps: a property reader parses the text and returns
 * an applier that holds the result, which can then be run on a component. Malformed values and
 * duplicate registrations end in Fatal, so callers get no error result to check.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Fatal.h"

#include <charconv>

namespace Engine {

TemplateValue::TemplateValue(std::vector<std::string> words, std::string file, int line)
    : _words(std::move(words))
    , _file(std::move(file))
    , _line(line)
{
}

void TemplateValue::Fail(std::string_view expected) const
{
    std::string got;
    for (const std::string& word : _words) {
        // The separator is added only once something is there, so the words 1 and 2 are shown as
        // '1 2'.
        got += (got.empty() ? "" : " ") + word;
    }
    Fatal("{}:{}: expected {}, got '{}'", _file, _line, expected, got);
}

bool TemplateValue::AsBool() const
{
    if (_words.size() == 1 && (_words[0] == "true" || _words[0] == "false")) {
        return _words[0] == "true";
    }
    Fail("true or false");
}

int TemplateValue::AsInt() const
{
    int value = 0;
    if (_words.size() == 1) {
        const std::string& word = _words[0];
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Both tests are needed: "12px" yields 12 without an error but stops before the end, while
        // a number too large for int reports an error.
        if (error == std::errc {} && end == word.data() + word.size()) {
            return value;
        }
    }
    Fail("a whole number");
}

// The caller checks the word count first, as the index is not checked here. It also passes the
// description of the whole value, so a bad y in a vector is reported as "two numbers (x y)".
float TemplateValue::FloatAt(std::size_t index, std::string_view expected) const
{
    float value = 0.0f;
    const std::string& word = _words[index];
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc {} || end != word.data() + word.size()) {
        Fail(expected);
    }
    return value;
}

float TemplateValue::AsFloat() const
{
    if (_words.size() != 1) {
        Fail("a number");
    }
    return FloatAt(0, "a number");
}

std::string TemplateValue::AsString() const
{
    if (_words.size() != 1) {
        Fail("one word or a quoted string");
    }
    return _words[0];
}

Vec2 TemplateValue::AsVec2() const
{
    constexpr std::string_view expected = "two numbers (x y)";
    if (_words.size() != 2) {
        Fail(expected);
    }
    return { FloatAt(0, expected), FloatAt(1, expected) };
}

Color TemplateValue::AsColor() const
{
    constexpr std::string_view expected = "a colour: #rrggbb, #rrggbbaa or four numbers 0..1";
    // The '#' is required here, although FromHex would accept the digits without it. Bad hex
    // digits fall through to Fail below.
    if (_words.size() == 1 && _words[0].starts_with('#')) {
        if (auto color = Color::FromHex(_words[0])) {
            return *color;
        }
    } else if (_words.size() == 4) {
        return { FloatAt(0, expected), FloatAt(1, expected), FloatAt(2, expected), FloatAt(3, expected) };
    }
    Fail(expected);
}

// Binding::Add calls this when a name is taken, which includes "enabled", since Insert adds that
// one to every type.
void FailDuplicateProperty(std::string_view component, std::string_view property)
{
    Fatal("component '{}' registers property '{}' twice", component, property);
}

ComponentRegistry::ComponentType& ComponentRegistry::Insert(
    std::string name, std::function<Component&(GameObject&)> add, std::function<Component*(GameObject&)> get)
{
    // The key is copied from the name, not moved, so the name is still whole for the message below
    // and for the move into the entry.
    auto [it, inserted] = _types.try_emplace(name);
    if (!inserted) {
        Fatal("component '{}' is registered twice", name);
    }
    it->second.Name = std::move(name);
    it->second.Add = std::move(add);
    it->second.Get = std::move(get);
    it->second.Properties.emplace("enabled", [](const TemplateValue& value) -> Applier {
        // Parsed once, when the value is read; the applier captures the bool and needs no text
        // later.
        const bool enabled = value.AsBool();
        return [enabled](Component& c) { c.SetEnabled(enabled); };
    });
    // Map entries do not move when others are added, so a Binding can hold this reference while
    // more types are registered.
    return it->second;
}

const ComponentRegistry::ComponentType* ComponentRegistry::Find(std::string_view name) const
{
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

// The names come out in sorted order, because the map is ordered by name.
std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, type] : _types) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine

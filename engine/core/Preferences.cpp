/*
 * Keeps typed values in a map that mirrors one JSON file. The constructor reads the file once;
 * after that the getters answer from memory, and a change updates the map first and then rewrites
 * the whole file through Persist. A failed save is only logged, so the map can be ahead of the
 * disk until a later save succeeds.
 */
#include "engine/core/Preferences.h"

#include "engine/core/FileSystem.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace Engine {

// On disk each value keeps its type: {"Language": {"int": 1}, "Ranking": {"string": "[]"}}.
Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file))
{
    Load();
}

void Preferences::Load()
{
    const auto text = ReadFile(_file);
    if (!text) {
        return;
    }
    // With exceptions off, bad JSON comes back as a discarded value, which is not an object and so
    // takes the warning below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        spdlog::warn("preferences {} are not a JSON object; starting empty", _file.string());
        return;
    }
    for (const auto& [key, entry] : json.items()) {
        // An entry that isn't an object with exactly one type tag is skipped, and the next
        // successful save drops it from the file.
        if (!entry.is_object() || entry.size() != 1) {
            continue;
        }
        // The tag decides the type: {"float": 3} loads as a float, while {"int": 3.5} fits no
        // branch and is skipped.
        if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
            _values[key] = it->get<int>();
        } else if (auto it = entry.find("float"); it != entry.end() && it->is_number()) {
            _values[key] = it->get<float>();
        } else if (auto it = entry.find("string"); it != entry.end() && it->is_string()) {
            _values[key] = it->get<std::string>();
        }
    }
}

void Preferences::Persist() const
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            json[key] = { { "int", *i } };
        } else if (const float* f = std::get_if<float>(&value)) {
            json[key] = { { "float", *f } };
        } else {
            json[key] = { { "string", std::get<std::string>(value) } };
        }
    }
    if (auto failure = WriteFileAtomically(_file, json.dump(1))) {
        spdlog::warn("preferences not saved: {}", *failure);
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const
{
    auto it = _values.find(key);
    // get_if gives null for another type, so a stored float reads as the default here, with no
    // conversion.
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const
{
    auto it = _values.find(key);
    const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const
{
    return _values.contains(key);
}

void Preferences::SetInt(const std::string& key, int value)
{
    _values[key] = value;
    Persist();
}

void Preferences::SetFloat(const std::string& key, float value)
{
    _values[key] = value;
    Persist();
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    _values[key] = value;
    Persist();
}

void Preferences::DeleteKey(const std::string& key)
{
    // Deleting an absent key changes nothing, so the file isn't rewritten.
    if (_values.erase(key) > 0) {
        Persist();
    }
}

void Preferences::DeleteAll()
{
    _values.clear();
    Persist();
}

} // namespace Engine

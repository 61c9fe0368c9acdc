#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// The typed key-value preference store. Values are int, float or string; reading a
// key as another type than it was written gives the default. Every change is written
// through to "prefs.json" in the user data folder, so settings survive a crash.
class Preferences {
public:
    // Loads the store from `file`; a missing or unreadable file gives an empty store.
    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Persist() const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
};

} // namespace Engine

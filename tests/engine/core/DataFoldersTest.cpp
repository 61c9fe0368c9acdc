/*
 * Checks which folders the engine picks for user data and game data from environment variables.
 * The tests set those variables through ScopedEnv, which puts the earlier state back when it goes
 * out of scope, so cases do not affect one another. The environment belongs to the whole process,
 * so nothing else may change it meanwhile.
 */
#include "engine/core/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, clears) one environment variable for the test's scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value)
        : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because a later setenv or unsetenv may invalidate the pointer
            // from getenv. If the variable was not set, _old stays empty and the destructor clears
            // the variable again.
            _old = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolders, TheUserFolderIsNamedByTheAppAndItsOverrideComesFirst)
{
    struct Case {
        const char* name;
        // nullopt clears the variable, while "" sets it to an empty value; the second row needs
        // that difference.
        std::optional<std::string> userDir, xdg, home;
        fs::path expected;
    };
    // Rows go down in priority. The override is used as it stands, while the other two bases get
    // the app name appended.
    const Case cases[] = {
        { "override", "/saves/here", "/xdg", "/home/p", "/saves/here" },
        { "empty override is unset", "", "/xdg", "/home/p", "/xdg/mygame" },
        { "data home", std::nullopt, "/xdg", "/home/p", "/xdg/mygame" },
        { "home", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/mygame" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv user("MYGAME_USER_DIR", c.userDir);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Engine::DefaultUserDataDir("mygame"), c.expected);
    }
}

TEST(DataFolders, TheDataOverrideReplacesTheBuiltInRoots)
{
    const std::vector<fs::path> builtIn { "/build/data", "/source/data" };
    {
        // Cleared explicitly, since the variable may be set where the tests run.
        const ScopedEnv data("MYGAME_DATA_DIR", std::nullopt);
        EXPECT_EQ(Engine::DefaultDataRoots("mygame", builtIn), builtIn);
    }
    {
        const ScopedEnv data("MYGAME_DATA_DIR", "/mods");
        // The override replaces the whole list; it is not put in front of it.
        EXPECT_EQ(Engine::DefaultDataRoots("mygame", builtIn), std::vector<fs::path> { "/mods" });
        // Another app's override is not ours.
        EXPECT_EQ(Engine::DefaultDataRoots("other", builtIn), builtIn);
    }
}

} // namespace

/*
 * Writes out a pending save, rebuilds the argument list from /proc and replaces the process image
 * with the same executable, so a successful restart never returns to its caller. AppRestart starts
 * out holding this restarter and hands out whichever one was installed last.
 */
#include "game/ui/language/AppRestarter.h"

#include "engine/core/Fatal.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveRepository.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace UI {

void ProcessRestarter::RestartGame()
{
    // A deferred save still pending would die with this process.
    if (Save::PlayerState::HasCurrent()) {
        Save::SaveRepository& save = Save::SaveRepository::Instance();
        if (save.ShouldSaveOnQuit()) {
            save.SaveImmediate(false);
        }
    }
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> words;
    std::string word;
    // The kernel ends each argument with a NUL, so "game\0-w\0" splits into "game" and "-w", and
    // an empty argument survives as an empty word.
    for (const char c : cmdline) {
        if (c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers borrow the buffers inside words, which must stay alive and unchanged until
    // execv.
    for (auto& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    Engine::Fatal("could not restart the game");
}

AppRestart::AppRestart(Engine::World& world)
    : Engine::System(world)
    , _restarter(std::make_unique<ProcessRestarter>())
{
}

} // namespace UI

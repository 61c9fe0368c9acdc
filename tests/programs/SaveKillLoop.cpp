// The game's save path in a loop, for the kill test: loads the guest save of the user
// folder given (cleaning what an earlier kill left), says "loaded <gold>", then adds one
// gold and asks for an immediate save, over and over, saying "acked <gold>" each time
// the save of that state has completed. It never ends by itself.
#include "engine/core/World.h"
#include "game/app/Game.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/services/ResultQueue.h"
#include "game/services/ServiceHub.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <string>

namespace {

// Unbuffered, so a line said is a line the test reads even if the next moment kills us.
void Say(const std::string& line)
{
    const std::string text = line + "\n";
    (void)::write(STDOUT_FILENO, text.data(), text.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        Say("usage: save_kill_loop USER_FOLDER");
        return 1;
    }
    spdlog::set_level(spdlog::level::off);
    App::GameOptions options;
    options.UserDir = argv[1];
    App::Game game(std::move(options));
    Save::SaveRepository& saves = game.GetPlayerState().GetSaveRepository();
    saves.SetGuestData();
    Say("loaded " + std::to_string(Save::UserDB::Currency().GetGold()));
    Services::ResultQueue& answers = *Services::ServiceHub::Of(game.GetWorld()).Results();
    // Saves are asked for faster than the disk takes them, so most states are replaced
    // by newer ones before they are written; one state at a time waits for its ack.
    bool waiting = false;
    for (;;) {
        Save::UserDB::Currency().AddGold(1);
        if (!waiting) {
            waiting = true;
            const long long gold = Save::UserDB::Currency().GetGold();
            saves.SetSaveDoneAction([gold, &waiting] {
                waiting = false;
                Say("acked " + std::to_string(gold));
            });
        }
        saves.SaveImmediate(true);
        answers.Drain();
    }
}
